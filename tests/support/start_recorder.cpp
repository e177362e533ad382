// A stand-in program for the tests of program start: it notes its start (its process id, one
// line) in the file that METHODLESSONS_TEST_START_LOG names, then stays for
// METHODLESSONS_TEST_START_HOLD seconds (default none) and ends.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

int main()
{
    if (const char* log = std::getenv("METHODLESSONS_TEST_START_LOG")) {
        std::ofstream out(log, std::ios::app);
        out << ::getpid() << '\n';
    }
    if (const char* hold = std::getenv("METHODLESSONS_TEST_START_HOLD"))
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(hold)));
    return 0;
}
