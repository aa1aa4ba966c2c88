// jix_driver: runs one end-to-end case against the real Jix.exe.
//   jix_driver --list            prints the case names, one a line
//   jix_driver <case> <folder>   runs the case in folder (a Windows path, or a
//                                Unix path, which is reached through drive Z:)
//   jix_driver --opened <record> <file>
//                                writes file into record: a case ties a file
//                                type to this, to see what the program opens
// Exit code: 0 pass, 1 fail, 77 skip.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"

namespace {

#define JIX_E2E_ROW(name, function) {#name, e2e::function},
const e2e::Case kCases[] = {JIX_E2E_CASES(JIX_E2E_ROW)};
#undef JIX_E2E_ROW

// Wine maps the Unix root to drive Z:.
std::string WindowsPath(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& c : kCases) std::printf("%s\n", c.name);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--opened") == 0) {
        const std::string file = argv[3];
        return e2e::WriteFileBytes(argv[2], std::vector<unsigned char>(file.begin(), file.end())) ? 0 : e2e::kFail;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: jix_driver --list | jix_driver <case> <folder>\n");
        return e2e::kFail;
    }
    for (const auto& c : kCases) {
        if (std::strcmp(argv[1], c.name) == 0) {
            e2e::SetCaseName(c.name);
            return c.run(WindowsPath(argv[2]));
        }
    }
    e2e::SetCaseName(argv[1]);
    return e2e::Fail("no such case");
}
