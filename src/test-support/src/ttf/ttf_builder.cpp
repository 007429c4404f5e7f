#include "korvath/testing/ttf/ttf_builder.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace korvath::testing {
namespace {

// Big-endian byte building (TrueType order).
class BeWriter {
public:
    BeWriter& u8(uint8_t v) {
        buf_.push_back(v);
        return *this;
    }
    BeWriter& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    BeWriter& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
    BeWriter& u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
    BeWriter& zeros(size_t n) {
        buf_.resize(buf_.size() + n, 0);
        return *this;
    }
    BeWriter& bytes(const std::vector<uint8_t>& b) {
        buf_.insert(buf_.end(), b.begin(), b.end());
        return *this;
    }
    BeWriter& align(size_t to) {
        while (buf_.size() % to) buf_.push_back(0);
        return *this;
    }
    void patch_u32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) buf_.at(at + i) = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
    size_t size() const { return buf_.size(); }
    std::vector<uint8_t> take() { return std::move(buf_); }

private:
    std::vector<uint8_t> buf_;
};

struct Box {
    int16_t x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

Box outline_box(const TtfGlyph& g) {
    Box b;
    bool first = true;
    for (const auto& c : g.contours) {
        for (const auto& p : c) {
            if (first) {
                b = {p.x, p.y, p.x, p.y};
                first = false;
            }
            b.x_min = std::min(b.x_min, p.x);
            b.y_min = std::min(b.y_min, p.y);
            b.x_max = std::max(b.x_max, p.x);
            b.y_max = std::max(b.y_max, p.y);
        }
    }
    return b;
}

int16_t glyph_x_min(const TtfGlyph& g) { return g.x_min.value_or(g.components.empty() ? outline_box(g).x_min : 0); }

// Flags with repeat runs; deltas as bytes where they fit, words otherwise, none when unchanged.
std::vector<uint8_t> simple_glyph(const TtfGlyph& g) {
    BeWriter w;
    Box box = outline_box(g);
    w.i16(static_cast<int16_t>(g.contours.size())).i16(glyph_x_min(g)).i16(box.y_min).i16(box.x_max).i16(box.y_max);
    size_t end = 0;
    std::vector<TtfPoint> points;
    for (const auto& c : g.contours) {
        end += c.size();
        w.u16(static_cast<uint16_t>(end - 1));
        points.insert(points.end(), c.begin(), c.end());
    }
    w.u16(0);  // no instructions
    std::vector<uint8_t> flags;
    BeWriter xs, ys;
    int prev_x = 0, prev_y = 0;
    for (const auto& p : points) {
        uint8_t f = p.on_curve ? 1 : 0;
        auto delta = [&](int d, uint8_t short_bit, uint8_t same_bit, BeWriter& out) {
            if (d == 0) {
                f |= same_bit;
            } else if (d >= -255 && d <= 255) {
                f |= short_bit;
                if (d > 0) f |= same_bit;
                out.u8(static_cast<uint8_t>(d > 0 ? d : -d));
            } else {
                out.i16(static_cast<int16_t>(d));
            }
        };
        delta(p.x - prev_x, 0x02, 0x10, xs);
        delta(p.y - prev_y, 0x04, 0x20, ys);
        prev_x = p.x;
        prev_y = p.y;
        flags.push_back(f);
    }
    for (size_t i = 0; i < flags.size();) {
        size_t run = 1;
        while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256) ++run;
        if (run > 1) {
            w.u8(flags[i] | 0x08).u8(static_cast<uint8_t>(run - 1));
        } else {
            w.u8(flags[i]);
        }
        i += run;
    }
    w.bytes(xs.take()).bytes(ys.take());
    return w.take();
}

std::vector<uint8_t> composite_glyph(const TtfGlyph& g) {
    BeWriter w;
    w.i16(-1).i16(glyph_x_min(g)).i16(0).i16(0).i16(0);
    for (size_t i = 0; i < g.components.size(); ++i) {
        const auto& c = g.components[i];
        auto fits_byte = [](int16_t v) { return v >= -128 && v <= 127; };
        bool words = c.words || !fits_byte(c.arg1) || !fits_byte(c.arg2);
        uint16_t flags = 0;
        if (words) flags |= 0x0001;
        if (c.xy_values) flags |= 0x0002;
        if (c.round_to_grid) flags |= 0x0004;
        if (c.transform.size() == 1) flags |= 0x0008;
        if (c.transform.size() == 2) flags |= 0x0040;
        if (c.transform.size() == 4) flags |= 0x0080;
        if (i + 1 < g.components.size()) flags |= 0x0020;
        w.u16(flags).u16(c.glyph);
        if (words) {
            w.i16(c.arg1).i16(c.arg2);
        } else {
            w.u8(static_cast<uint8_t>(c.arg1)).u8(static_cast<uint8_t>(c.arg2));
        }
        for (int16_t t : c.transform) w.i16(t);
    }
    return w.take();
}

std::vector<uint8_t> glyph_bytes(const TtfGlyph& g) {
    if (!g.components.empty()) return composite_glyph(g);
    if (g.contours.empty()) return {};
    return simple_glyph(g);
}

void utf16be(BeWriter& w, std::string_view ascii) {
    for (char ch : ascii) w.u16(static_cast<uint8_t>(ch));
}

std::vector<uint8_t> cmap_table(const TtfFont& font) {
    BeWriter w;
    if (!font.unicode_cmap) {
        w.u16(0).u16(1).u16(1).u16(0).u32(12);
        w.u16(0).u16(262).u16(0);  // format 0: one byte per character code
        for (uint32_t cp = 0; cp < 256; ++cp) {
            auto it = font.cmap.find(cp);
            w.u8(it == font.cmap.end() ? 0 : static_cast<uint8_t>(it->second));
        }
        return w.take();
    }
    std::vector<std::pair<uint32_t, uint16_t>> bmp, wide;
    for (const auto& [cp, glyph] : font.cmap) (cp <= 0xFFFE ? bmp : wide).emplace_back(cp, glyph);
    const uint16_t records = wide.empty() ? 1 : 2;
    const uint32_t format4_at = 4 + 8u * records;
    // Format 4: one segment per code point, plus the closing 0xFFFF segment.
    BeWriter f4;
    const uint16_t segs = static_cast<uint16_t>(bmp.size() + 1);
    uint16_t search = 1, selector = 0;
    while (search * 2 <= segs) {
        search = static_cast<uint16_t>(search * 2);
        ++selector;
    }
    f4.u16(4).u16(static_cast<uint16_t>(16 + 8 * segs)).u16(0).u16(static_cast<uint16_t>(segs * 2));
    f4.u16(static_cast<uint16_t>(search * 2)).u16(selector).u16(static_cast<uint16_t>(segs * 2 - search * 2));
    for (const auto& [cp, g] : bmp) f4.u16(static_cast<uint16_t>(cp));
    f4.u16(0xFFFF).u16(0);
    for (const auto& [cp, g] : bmp) f4.u16(static_cast<uint16_t>(cp));
    f4.u16(0xFFFF);
    for (const auto& [cp, g] : bmp) f4.u16(static_cast<uint16_t>(g - cp));
    f4.u16(1);
    for (size_t i = 0; i < segs; ++i) f4.u16(0);
    auto format4 = f4.take();
    w.u16(0).u16(records).u16(3).u16(1).u32(format4_at);
    if (!wide.empty()) w.u16(3).u16(10).u32(format4_at + static_cast<uint32_t>(format4.size()));
    w.bytes(format4);
    if (!wide.empty()) {  // format 12 maps every code point, as in real fonts
        const auto all = static_cast<uint32_t>(font.cmap.size());
        w.u16(12).u16(0).u32(16 + 12 * all).u32(0).u32(all);
        for (const auto& [cp, g] : font.cmap) w.u32(cp).u32(cp).u32(g);
    }
    return w.take();
}

std::vector<uint8_t> name_table(const TtfFont& font) {
    const std::pair<uint16_t, std::string> names[] = {
        {1, font.family}, {2, "Regular"}, {4, font.family + " Regular"}, {6, "KorvathTest-Regular"}};
    BeWriter w, strings;
    w.u16(0).u16(4).u16(6 + 12 * 4);
    for (const auto& [id, text] : names) {
        w.u16(3).u16(1).u16(0x409).u16(id).u16(static_cast<uint16_t>(text.size() * 2))
            .u16(static_cast<uint16_t>(strings.size()));
        utf16be(strings, text);
    }
    w.bytes(strings.take());
    return w.take();
}

std::vector<uint8_t> kern_table(const TtfFont& font) {
    BeWriter w;
    w.u16(0).u16(static_cast<uint16_t>(font.kern.size()));
    for (const auto& sub : font.kern) {
        w.u16(0).u16(static_cast<uint16_t>(14 + 6 * sub.pairs.size())).u16(sub.coverage);
        w.u16(static_cast<uint16_t>(sub.pairs.size())).u16(0).u16(0).u16(0);
        for (const auto& [l, r, v] : sub.pairs) w.u16(l).u16(r).i16(v);
    }
    return w.take();
}

uint32_t checksum(const std::vector<uint8_t>& t) {
    uint32_t sum = 0;
    for (size_t i = 0; i < t.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < t.size() ? t[i + k] : 0);
        sum += word;
    }
    return sum;
}

}  // namespace

std::vector<uint8_t> ttf_build(const TtfFont& font) {
    const auto num_glyphs = static_cast<uint16_t>(font.glyphs.size());
    const uint16_t h_metrics = font.h_metrics.value_or(num_glyphs);

    BeWriter glyf, loca;
    uint16_t max_points = 0, max_contours = 0, max_advance = 0;
    for (const auto& g : font.glyphs) {
        if (font.long_loca) {
            loca.u32(static_cast<uint32_t>(glyf.size()));
        } else {
            loca.u16(static_cast<uint16_t>(glyf.size() / 2));
        }
        glyf.bytes(glyph_bytes(g)).align(font.long_loca ? 4 : 2);
        size_t points = 0;
        for (const auto& c : g.contours) points += c.size();
        max_points = std::max(max_points, static_cast<uint16_t>(points));
        max_contours = std::max(max_contours, static_cast<uint16_t>(g.contours.size()));
        max_advance = std::max(max_advance, g.advance);
    }
    if (font.long_loca) {
        loca.u32(static_cast<uint32_t>(glyf.size()));
    } else {
        loca.u16(static_cast<uint16_t>(glyf.size() / 2));
    }

    BeWriter hmtx;
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const auto& g = font.glyphs[i];
        const int16_t lsb = g.lsb.value_or(glyph_x_min(g));
        if (i < h_metrics) hmtx.u16(g.advance);
        hmtx.i16(lsb);
    }

    BeWriter head;
    head.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(0x000B).u16(font.units_per_em);
    head.zeros(16).i16(0).i16(-512).i16(2048).i16(2048).u16(0).u16(8).i16(2);
    head.i16(font.long_loca ? 1 : 0).i16(0);

    BeWriter hhea;
    hhea.u32(0x00010000).i16(1600).i16(-400).i16(0).u16(max_advance).i16(0).i16(0).i16(2048);
    hhea.i16(1).i16(0).i16(0).zeros(8).i16(0).u16(h_metrics);

    BeWriter maxp;
    maxp.u32(0x00010000).u16(num_glyphs).u16(max_points).u16(max_contours).u16(max_points).u16(max_contours);
    maxp.u16(2).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(16).u16(16);

    BeWriter post;
    post.u32(0x00030000).u32(0).i16(-100).i16(50).u32(0).zeros(16);

    BeWriter os2;
    os2.u16(1).i16(1000).u16(400).u16(5).u16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    os2.i16(50).i16(300).i16(0).zeros(10).zeros(16).u32(0x4B4F5256).u16(0x40).u16(0x20).u16(0xFFFF);
    os2.i16(1600).i16(-400).i16(0).u16(1600).u16(400).u32(1).u32(0);

    std::vector<std::pair<std::string, std::vector<uint8_t>>> tables = {
        {"OS/2", os2.take()}, {"cmap", cmap_table(font)}, {"glyf", glyf.take()}, {"head", head.take()},
        {"hhea", hhea.take()}, {"hmtx", hmtx.take()},   {"loca", loca.take()},   {"maxp", maxp.take()},
        {"name", name_table(font)}, {"post", post.take()}};
    if (!font.kern.empty()) tables.emplace_back("kern", kern_table(font));
    std::sort(tables.begin(), tables.end());

    const auto count = static_cast<uint16_t>(tables.size());
    uint16_t search = 1, selector = 0;
    while (search * 2 <= count) {
        search = static_cast<uint16_t>(search * 2);
        ++selector;
    }
    BeWriter out;
    out.u32(0x00010000).u16(count).u16(static_cast<uint16_t>(search * 16)).u16(selector)
        .u16(static_cast<uint16_t>(count * 16 - search * 16));
    uint32_t at = 12 + 16u * count;
    for (const auto& [tag, bytes] : tables) {
        for (char ch : tag) out.u8(static_cast<uint8_t>(ch));
        out.u32(checksum(bytes)).u32(at).u32(static_cast<uint32_t>(bytes.size()));
        at += static_cast<uint32_t>((bytes.size() + 3) & ~size_t{3});
    }
    for (const auto& [tag, bytes] : tables) out.bytes(bytes).align(4);
    return out.take();
}

TtfFont ttf_sample_font() {
    TtfFont f;
    TtfGlyph notdef;
    notdef.contours = {{{100, 0}, {100, 1400}, {900, 1400}, {900, 0}}};
    notdef.advance = 1000;
    TtfGlyph square;
    square.contours = {{{100, 0}, {100, 1400}, {1100, 1400}, {1100, 0}}};
    square.advance = 1229;
    TtfGlyph space;
    space.advance = 512;
    TtfGlyph triangle;
    triangle.contours = {{{0, 1400}, {600, 0}, {1200, 1400}, {600, 700, false}}};
    triangle.advance = 1200;
    TtfGlyph composite;
    composite.components = {{kTtfSampleSquare, 200, -300, true, false, false, {}},
                             {kTtfSampleTriangle, 10, 20, true, false, false, {0x2000}}};
    composite.advance = 1229;
    f.glyphs = {notdef, square, space, triangle, composite};
    f.cmap = {{'A', kTtfSampleSquare}, {' ', kTtfSampleSpace}, {'V', kTtfSampleTriangle},
              {'a', kTtfSampleComposite}, {0x1F600, kTtfSampleTriangle}};
    f.kern = {{0x0001, {{kTtfSampleSquare, kTtfSampleTriangle, -100}, {kTtfSampleTriangle, kTtfSampleSquare, 50}}}};
    return f;
}

}  // namespace korvath::testing
