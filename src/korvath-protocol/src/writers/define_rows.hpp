#pragma once
// A writer's definition from its row: the fields written in order, then sent.

#include "korvath/protocol/world/session.hpp"
#include "korvath/protocol/writers/body.hpp"
#include "korvath/protocol/writers/rows.hpp"

#define KORVATH_ROW_FIELD_SIZE_guid(name) +8
#define KORVATH_ROW_FIELD_SIZE_u8(name) +1
#define KORVATH_ROW_FIELD_SIZE_u32(name) +4
#define KORVATH_ROW_FIELD_SIZE_i32(name) +4
#define KORVATH_ROW_FIELD_SIZE_f32(name) +4
#define KORVATH_ROW_FIELD_SIZE_boolean(name) +1
#define KORVATH_ROW_FIELD_SIZE_text(name) +(name).size() + 1
#define KORVATH_ROW_FIELD_SIZE(kind, name) KORVATH_ROW_FIELD_SIZE_##kind(name)
#define KORVATH_ROW_FIELD_WRITE(kind, name) .kind(name)

#define KORVATH_DEFINE_WRITER(function, opcode, ...)                                                       \
    Result<void> function(WorldWriter& w KORVATH_ROW_EACH_FIELD(KORVATH_ROW_FIELD_PARAM, __VA_ARGS__)) { \
        return BodyWriter(size_t{0} KORVATH_ROW_EACH_FIELD(KORVATH_ROW_FIELD_SIZE, __VA_ARGS__))         \
            KORVATH_ROW_EACH_FIELD(KORVATH_ROW_FIELD_WRITE, __VA_ARGS__)                                 \
            .send(w, opcode);                                                                          \
    }
