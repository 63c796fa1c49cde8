// srvl-sync: "srvl sync" with the network (see srvl sync --help). srvl hands its run over to
// this program, so that srvl itself loads no network libraries.

#include "app/exe/commandlinemain.h"
#include "cli/sync/syncrun.h"

int main(int argc, char* argv[])
{
    return CommandLineMain(argc, argv, RunSrvlSync);
}
