#pragma once
// Reading the client writer rows of protocol_table.def: each row's fields become the
// writer's parameters, in order, and are written in the same order.

#include "korvath/core/error.hpp"
#include "korvath/protocol/messages/types.hpp"
#include "korvath/protocol/opcodes.hpp"

namespace korvath::protocol {
struct WorldWriter;
}  // namespace korvath::protocol

// Applies `macro` to each parenthesised field of the list.
#define KORVATH_ROW_PARENS ()
#define KORVATH_ROW_EXPAND(...) \
    KORVATH_ROW_EXPAND3(KORVATH_ROW_EXPAND3(KORVATH_ROW_EXPAND3(KORVATH_ROW_EXPAND3(__VA_ARGS__))))
#define KORVATH_ROW_EXPAND3(...) \
    KORVATH_ROW_EXPAND2(KORVATH_ROW_EXPAND2(KORVATH_ROW_EXPAND2(KORVATH_ROW_EXPAND2(__VA_ARGS__))))
#define KORVATH_ROW_EXPAND2(...) \
    KORVATH_ROW_EXPAND1(KORVATH_ROW_EXPAND1(KORVATH_ROW_EXPAND1(KORVATH_ROW_EXPAND1(__VA_ARGS__))))
#define KORVATH_ROW_EXPAND1(...) __VA_ARGS__
#define KORVATH_ROW_EACH_FIELD(macro, ...) \
    __VA_OPT__(KORVATH_ROW_EXPAND(KORVATH_ROW_EACH_NEXT(macro, __VA_ARGS__)))
#define KORVATH_ROW_EACH_NEXT(macro, field, ...) \
    macro field __VA_OPT__(KORVATH_ROW_EACH_AGAIN KORVATH_ROW_PARENS(macro, __VA_ARGS__))
#define KORVATH_ROW_EACH_AGAIN() KORVATH_ROW_EACH_NEXT

// The parameter type of each field kind.
#define KORVATH_ROW_FIELD_TYPE_guid Guid
#define KORVATH_ROW_FIELD_TYPE_u8 uint8_t
#define KORVATH_ROW_FIELD_TYPE_u32 uint32_t
#define KORVATH_ROW_FIELD_TYPE_i32 int32_t
#define KORVATH_ROW_FIELD_TYPE_f32 float
#define KORVATH_ROW_FIELD_TYPE_boolean bool
#define KORVATH_ROW_FIELD_TYPE_text std::string_view
#define KORVATH_ROW_FIELD_PARAM(kind, name) , KORVATH_ROW_FIELD_TYPE_##kind name

// A writer's declaration: `Result<void> send_x(WorldWriter& w, <fields>)`.
#define KORVATH_DECLARE_WRITER(function, opcode, ...) \
    Result<void> function(WorldWriter& w KORVATH_ROW_EACH_FIELD(KORVATH_ROW_FIELD_PARAM, __VA_ARGS__));
