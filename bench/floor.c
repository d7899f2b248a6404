/* The least a monitor showing the tower's figures can cost: once a second it reads what the
 * tower reads and formats it, drawing nothing. bench/compare.sh runs it beside the others. */
#include "floorreads.h"

int main(void) {
    char line[256];
    struct tm local;
    for (;;) {
        floorReadFigures(line, sizeof line, &local);
        sleep(1);
    }
}
