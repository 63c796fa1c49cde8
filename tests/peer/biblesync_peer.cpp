// A BibleSync peer on the field's reference library, for the interoperability test: it
// prints what the library tells it, one line each ("N <bible> <verse> <alt>" for a
// navigation, the event letter and its text for the others), and can send one verse.
// Usage: biblesync_peer listen SECONDS
//        biblesync_peer send SECONDS BIBLE VERSE ALT
// It runs only inside the test's own network namespace.

// The library's header defines a macro min(a, b): the standard headers come first.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <biblesync.hh>

namespace
{

void Tell(char cmd, std::string, std::string bible, std::string ref, std::string alt, std::string,
          std::string, std::string info, std::string)
{
    if (cmd == 'N')
        std::printf("N %s %s %s\n", bible.c_str(), ref.c_str(), alt.c_str());
    else
        std::printf("%c %s\n", cmd, info.c_str());
    std::fflush(stdout);
}

// Receive() every tenth of a second, so a beacon goes out every second.
void Poll(BibleSync& sync, int seconds)
{
    for (int tick = 0; tick < seconds * 10; ++tick) {
        BibleSync::Receive(&sync);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 2 ? argv[1] : "";
    if ((what != "listen" || argc != 3) && (what != "send" || argc != 6)) {
        std::fprintf(stderr,
                     "usage: biblesync_peer listen SECONDS | send SECONDS BIBLE VERSE ALT\n");
        return 2;
    }
    const int seconds = std::stoi(argv[2]);
    BibleSync sync("biblesync_peer", "1.0", "peer");
    sync.setBeaconCount(10);
    sync.setMode(BSP_MODE_PERSONAL, Tell, "");
    std::printf("ready\n");
    std::fflush(stdout);
    if (what == "send") {
        // The beacon of setMode has gone out; the listener has had time to hear it.
        Poll(sync, 1);
        const BibleSync_xmit_status sent = sync.Transmit(argv[3], argv[4], argv[5]);
        std::printf("sent %d\n", int(sent));
        std::fflush(stdout);
    }
    Poll(sync, seconds);
    return 0;
}
