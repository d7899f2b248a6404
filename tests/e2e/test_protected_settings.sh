#!/usr/bin/env bash
# A settings file the user froze (mode 0400) stays as it is: the start's own writes (the drive
# letters) give up without a word, and Save Settings says why, once, in its "Problem" box.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
conf=$XDG_CONFIG_HOME/pelmo/pelmo.conf
printf '; frozen by hand\n[Options]\nTimer=5000\n' | e2e_store Pelmo
chmod 0400 "$conf"
facts() { stat -c '%i %u %g %a %h %s %Y' "$conf"; sha256sum <"$conf"; }
before=$(facts)

e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
e2e_wait_for "[ \"\$(e2e_title $w)\" = Pelmo ]" || e2e_fail "no first refresh"
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
[ -z "$(window_named error)" ] || e2e_fail "the start told of its own writes"

e2e_click "$w" "${E2E_TOWER[S]}"
e2e_wait_for "[ -n \"\$(window_named 'Save Settings')\" ]" || e2e_fail "no Save Settings"
xdotool mousemove --window "$(window_named 'Save Settings')" 60 248 click 1
e2e_wait_for "[ -n \"\$(window_named error)\" ]" || e2e_fail "the save did not fail"
error=$(window_named error)
e2e_await_drawn "$error"
texts=$(e2e_await_texts pelmo error "write-protected") || e2e_fail "no reason: $(e2e_texts pelmo error)"
grep -qF "Problem" <<<"$texts" || e2e_fail "the message does not say the save failed: $texts"
grep -qF "The settings file $conf is write-protected, so it was not changed." <<<"$texts" ||
    e2e_fail "the message gives another reason: $texts"
e2e_window_shot "$error" protected-settings-problem
xdotool windowactivate --sync "$error" key Return
e2e_wait_for "[ -z \"\$(window_named error)\" ]" || e2e_fail "the message did not close"

# Told once: after the next refreshes no message came back.
graph_shot() { e2e_area "$w" "${E2E_TOWER_AREA[graph]}" "protected-graph$1"; }
graph_moved() { graph_shot 2 && e2e_differ protected-graph1 protected-graph2; }
graph_shot 1
e2e_wait_for graph_moved || e2e_fail "no refresh after the save"
[ -z "$(window_named error)" ] || e2e_fail "the message came back"
kill -0 "$pid" || e2e_fail "the program ended"
[ "$(facts)" = "$before" ] || e2e_fail "the file changed: $before -> $(facts)"
left=$(ls -A "$XDG_CONFIG_HOME/pelmo" | grep -v '^pelmo\.conf$' | grep '^pelmo\.conf' || true)
[ -z "$left" ] || e2e_fail "files left beside it: $left"
e2e_pass
