// Seeds for the markup reader: every kind of top-level item, nested children with text and
// entities, and a root that needs its undeclared prefixes declared.
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {
            seed_text("items", "<?xml version=\"1.0\"?>\n<Ui>\n<Include file=\"A.xml\"/>\n<Script file=\"B.lua\"/>\n"
                               "<Script>x = 1</Script>\n<Font name=\"F\" font=\"Fonts\\F.ttf\"/>\n"
                               "<Frame name=\"T\" virtual=\"true\"/>\n</Ui>\n"),
            seed_text("nested", "<Ui><Frame name=\"$parentA\" inherits=\"T\"><Size><AbsDimension x=\"1\" y=\"2\"/>"
                                "</Size><Scripts><OnLoad>this:Show() -- &lt;&amp;</OnLoad></Scripts>"
                                "<Frames><Button><![CDATA[z]]></Button></Frames></Frame></Ui>"),
            seed_text("prefixes", "<!-- c --><Ui xsi:schemaLocation=\"u\" a:b=\"1\"><c:Frame/></Ui>"),
        });
}
