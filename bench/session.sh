# Shared by bench/compare.sh and bench/instructions.sh: the Release build, a display and the
# settings that make every monitor show the same figures, and a PID namespace per program.
# Sourced; sets bin, work and DISPLAY.

build_release() {
    scripts/install-deps.sh
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELMO_BENCH=ON \
        -DPELMO_TESTS=OFF >/dev/null
    cmake --build build-bench >/dev/null
    bin=$PWD/build-bench
}

start_display() {
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
    exec 3<>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    until [ -s "$work/display" ]; do sleep 0.05; done
    export DISPLAY=:$(head -1 "$work/display")
    openbox >/dev/null 2>&1 &
    sleep 1
}

write_settings() { # peers-folder
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
    mkdir -p "$XDG_CONFIG_HOME/pelmo" "$HOME/.gkrellm2" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    cp "$1/gkrellm-user-config" "$HOME/.gkrellm2/user-config"
    cat >"$XDG_CONFIG_HOME/pelmo/pelmo.conf" <<'CONF'
[Options]
Timer=1000
Graph=1
[Toggles]
MEM=1
[Drives]
%200=C
%201=C
CONF
}

# The process ids of a process's children, all threads.
children() {
    local list
    list=$(cat /proc/"$1"/task/*/children 2>/dev/null || true)
    echo $list # one blank between ids, none after the last
}

# A PID namespace holding a fixed number of processes, so listing /proc costs every program the
# same whatever else the machine runs: prints the id of its first process (seen from outside)
# once the namespace holds all but the one the program will add.
start_namespace() { # processes
    unshare --pid --fork --mount --mount-proc --kill-child \
        sh -c 'i=2; while [ $i -lt "$1" ]; do sleep 1000000 & i=$((i + 1)); done; wait' \
        sh "$1" >/dev/null 2>&1 &
    local outer=$! init=
    until [ -n "$init" ]; do init=$(children "$outer"); done
    until [ "$(children "$init" | wc -w)" -ge $(($1 - 2)) ]; do sleep 0.05; done
    echo "$outer $init"
}

# The program nsenter started: its only child; nothing when it ended already.
program_of() { # nsenter-pid
    local pid=
    while [ -z "$pid" ] && kill -0 "$1" 2>/dev/null; do pid=$(children "$1"); done
    echo "${pid:-0}"
}
