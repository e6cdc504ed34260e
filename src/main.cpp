/*
 * Hands the arguments to runProgram and returns its exit code.
 */
#include "app/widgets/run_program.h"

int main(int argc, char *argv[])
{
    return kestrio::runProgram(argc, argv);
}
