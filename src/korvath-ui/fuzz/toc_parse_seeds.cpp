// Seeds for the TOC reader: a file with every directive kind, localized metadata and
// CR LF line ends.
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {
            seed_text("directives", "## Interface: 11200\n## Title: Seed\n## Notes-deDE: n\n## Author: a\n"
                                    "## Version: 1\n## X-Site: http://x\n## Revision: 3\n## OptionalDeps: O\n"
                                    "## RequiredDeps: A, B\n## Dependencies: C\n## LoadWith: L\n"
                                    "## SavedVariables: S\n## SavedVariablesPerCharacter: P\n"
                                    "## DefaultState: disabled\n## LoadOnDemand: 1\n## Secure: yes\n"
                                    "# remark\nMain.lua\nLibs/Util.xml\n"),
            seed_text("crlf", "\xEF\xBB\xBF## Title: T\r\n\r\n  File.lua  \r\n"),
        });
}
