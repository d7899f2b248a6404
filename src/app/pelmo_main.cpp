/*
 * Runs the program as the tower variant and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
    return app::Main(argc, argv, monitor::Variant::tower());
}
