// Seeds for the description templates: a spell head (52 bytes, see spell_text_fuzz.cpp) with
// points, dice, periods and a duration, then templates using each kind of token.
#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

namespace {

std::vector<uint8_t> spell(uint8_t switches, std::string_view tmpl) {
    ByteWriter b;
    for (int i = 0; i < 3; ++i) {
        b.i32(9 + 10 * i).i16(static_cast<int16_t>(i == 0 ? 1 : 11)).u8(1).u16(30).u8(1).u8(4).u8(1);
    }
    b.f32(0.5f).f32(2.5f);                       // damage multiplier, multiple value
    b.u8(3).u8(1).u8(0).u8(25).u8(10).u8(20).u8(12);  // duration, range, proc flags and chance, levels
    b.u8(switches);
    b.str(tmpl);
    return b.take();
}

}  // namespace

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {{"points", spell(0, "Deals $s1 to $s2 damage, then $o3 over $d; $m1 $M2 $S3.")},
         {"factors", spell(3, "Heals ${$m1*2} and $/10;s1 or $*3;s2 $lpoint:points; within $a1 yd, $r yd.")},
         {"others", spell(14, "$3s1 $12345s2 $g he:she; $G him : her ; $t1 sec, $n charges, $h% $u $v $x1 $z $e1 $f1 $F1 $b1 $i $q1")},
         {"broken", spell(7, "$ $$ $9 $/;$ $l:;$g;$s4 $\xc3\xa9 end$")}});
}
