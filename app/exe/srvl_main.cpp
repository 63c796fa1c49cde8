// srvl: the program's subcommands on the command line, one per row of the table in
// cli/srvl.cpp (see srvl --help).

#include "app/exe/commandlinemain.h"
#include "cli/srvl.h"

int main(int argc, char* argv[])
{
    return CommandLineMain(argc, argv, RunSrvl);
}
