// Reads one record's payload COUNT times with one reader, for `scripts/bench-instructions
// records` to count the instructions of under callgrind:
//   record_read ours|library save|levels COUNT
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "RecordSamples.h"

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "library") != 0) ||
        (std::strcmp(argv[2], "save") != 0 && std::strcmp(argv[2], "levels") != 0)) {
        std::cerr << "usage: record_read ours|library save|levels COUNT\n";
        return 2;
    }
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    const std::string payload =
        bench_records::Payload(std::strcmp(argv[2], "save") == 0 ? bench_records::SaveRecord()
                                                                 : bench_records::SixtyLevels());
    const long count = std::strtol(argv[3], nullptr, 10);
    std::size_t members = 0;
    for (long i = 0; i < count; ++i) {
        const engine::Value value =
            ours ? bench_records::ReadOurs(payload) : bench_records::ReadByLibrary(payload);
        members += value.asObject().size();
    }
    std::cout << members << " members read\n";
    return 0;
}
