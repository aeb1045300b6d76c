// The executable of one program: main only picks the front-end.
#include "runner.h"

namespace sundial {
int SUITE_ENTRY(Platform&);
}

int main(int argc, char** argv) { return sundial::runMain(argc, argv, SUITE_PROGRAM_NAME, &sundial::SUITE_ENTRY); }
