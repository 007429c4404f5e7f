#pragma once
// A table declared once: its name, its field count and the columns a record reads, each as
// (first field, kind, member). The one declaration builds the schema and reads the rows:
//
//   constexpr TableColumns kShakeColumns{
//       "CameraShakes", 8,
//       column<&CameraShakeRecord::id>(0),
//       column<&CameraShakeRecord::amplitude>(3),      // kind from the member: float -> Float
//       column<&CameraShakeRecord::name, Localized>(4),  // a localized text spans 9 fields
//   };
//   auto table = KORVATH_TRY(load_table(data, kShakeColumns));
//   auto shakes = records_by_id(table, kShakeColumns, data.locale_index);
//
// Kinds follow the member: uint32_t (and enums over it) read Uint, int32_t Int, float Float,
// bool a Uint that is not 0, std::string a plain text, std::array<T, N> N fields of T's kind,
// std::optional<std::string> a plain text that is none when absent, empty or not a text, and the
// Localized tag a localized text (into a std::string, or a std::optional<std::string> that is
// none when the text is absent or empty). A field a record does not read is a Uint in the
// schema. An absent or mistyped field reads as the member's zero, as the row readers do.
// Also: uint8_t and uint16_t read a Uint cut to their width; std::optional<T> reads T's kind
// and is none when the field is absent or mistyped (a text also when empty); the Or<V> tag
// reads V in place of the zero; the LocalizedPresent tag fills a std::optional<std::string>
// that is none only when the text is absent (an empty text is kept).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "korvath/dbc/schema.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/tables/typed_table.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats::detail {

// [SECTION] Field kinds by member type

struct Plain {};             // the member's own kind
struct Localized {};         // a localized text: the text, 7 other locales, a flags field
struct LocalizedPresent {};  // as Localized, an empty text kept as present
// The member's own kind; an absent or mistyped field reads as Value, converted to the member's
// type (a whole number: clang takes no floating-point template arguments yet).
template <long long Value>
struct Or {};

template <typename Tag>
struct FallbackOf {
    static constexpr bool given = false;
};
template <long long Value>
struct FallbackOf<Or<Value>> {
    static constexpr bool given = true;
    static constexpr auto value = Value;
};

template <typename T>
struct FieldOf;
template <>
struct FieldOf<uint32_t> {
    static constexpr DbcColumnKind kind = DbcColumnKind::Uint;
    static constexpr uint32_t fields = 1;
};
template <>
struct FieldOf<int32_t> {
    static constexpr DbcColumnKind kind = DbcColumnKind::Int;
    static constexpr uint32_t fields = 1;
};
template <>
struct FieldOf<float> {
    static constexpr DbcColumnKind kind = DbcColumnKind::Float;
    static constexpr uint32_t fields = 1;
};
template <>
struct FieldOf<bool> : FieldOf<uint32_t> {};
template <>
struct FieldOf<uint8_t> : FieldOf<uint32_t> {};
template <>
struct FieldOf<uint16_t> : FieldOf<uint32_t> {};
template <typename T>
struct FieldOf<std::optional<T>> : FieldOf<T> {};
template <>
struct FieldOf<std::string> {
    static constexpr DbcColumnKind kind = DbcColumnKind::String;
    static constexpr uint32_t fields = 1;
};
template <>
struct FieldOf<std::optional<std::string>> : FieldOf<std::string> {};
template <typename T, size_t N>
struct FieldOf<std::array<T, N>> {
    static constexpr DbcColumnKind kind = FieldOf<T>::kind;
    static constexpr uint32_t fields = static_cast<uint32_t>(N) * FieldOf<T>::fields;
};

template <typename T>
struct MemberOf;
template <typename Record, typename T>
struct MemberOf<T Record::*> {
    using record = Record;
    using type = T;
};

// [SECTION] One column

template <auto Member, typename Tag = Plain>
struct Column {
    using Record = typename MemberOf<decltype(Member)>::record;
    using Type = typename MemberOf<decltype(Member)>::type;
    static constexpr bool localized = std::is_same_v<Tag, Localized> || std::is_same_v<Tag, LocalizedPresent>;
    static constexpr bool keeps_empty = std::is_same_v<Tag, LocalizedPresent>;
    static_assert(!localized || std::is_same_v<Type, std::string> || std::is_same_v<Type, std::optional<std::string>>,
                  "a localized column fills a string");
    using Field = std::conditional_t<localized, FieldOf<std::string>, FieldOf<Type>>;
    static constexpr DbcColumnKind kind = Field::kind;
    static constexpr uint32_t fields = localized ? 9 : Field::fields;

    uint32_t first = 0;  // the first field

    template <auto Other>
    static constexpr bool is = [] {
        if constexpr (std::is_same_v<decltype(Other), decltype(Member)>) return Other == Member;
        else return false;
    }();
};

template <auto Member, typename Tag = Plain>
constexpr Column<Member, Tag> column(uint32_t first) {
    return Column<Member, Tag>{first};
}

// Field k of a row: numbers from the row's view, texts through the record.
template <typename T>
T read_value(const DbcTable& table, const DbcRecord& row, const dbc::DbcRowView& view, uint32_t k) {
    if constexpr (std::is_same_v<T, uint32_t>) return view.u32(k).value_or(0);
    else if constexpr (std::is_same_v<T, int32_t>) return view.i32(k).value_or(0);
    else if constexpr (std::is_same_v<T, float>) return view.f32(k).value_or(0.0f);
    else if constexpr (std::is_same_v<T, bool>) return view.u32(k).value_or(0) != 0;
    else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>)
        return static_cast<T>(view.u32(k).value_or(0));
    else if constexpr (std::is_same_v<T, std::string>) return dbc::dbc_record_string(table, row, k).value_or("");
    else if constexpr (std::is_same_v<T, std::optional<uint32_t>>) return view.u32(k);
    else if constexpr (std::is_same_v<T, std::optional<int32_t>>) return view.i32(k);
    else if constexpr (std::is_same_v<T, std::optional<float>>) return view.f32(k);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return dbc::dbc_record_string(table, row, k);
    else static_assert(sizeof(T) == 0, "no field reader for this member type");
}

// A field read for a column tagged Tag: Or<V> gives V for an absent or mistyped number.
template <typename T, typename Tag>
T read_tagged(const DbcTable& table, const DbcRecord& row, const dbc::DbcRowView& view, uint32_t k) {
    if constexpr (!FallbackOf<Tag>::given) {
        return read_value<T>(table, row, view, k);
    } else {
        constexpr T fallback = static_cast<T>(FallbackOf<Tag>::value);
        if constexpr (std::is_same_v<T, uint32_t>) return view.u32(k).value_or(fallback);
        else if constexpr (std::is_same_v<T, int32_t>) return view.i32(k).value_or(fallback);
        else if constexpr (std::is_same_v<T, float>) return view.f32(k).value_or(fallback);
        else static_assert(sizeof(T) == 0, "a fallback is for a uint32_t, int32_t or float member");
    }
}

template <auto Member, typename Tag>
void read_column(const Column<Member, Tag>& c, const DbcTable& table, const DbcRecord& row,
                 const dbc::DbcRowView& view, uint8_t locale, typename Column<Member, Tag>::Record& out) {
    using C = Column<Member, Tag>;
    auto& member = out.*Member;
    if constexpr (C::localized && std::is_same_v<typename C::Type, std::optional<std::string>>) {
        member = dbc::dbc_record_localized_string(table, row, c.first, locale);
        if (!C::keeps_empty && member && member->empty()) member.reset();
    } else if constexpr (C::localized) {
        member = dbc::dbc_record_localized_string(table, row, c.first, locale).value_or("");
    } else if constexpr (requires { std::tuple_size<typename C::Type>::value; }) {
        using Element = typename C::Type::value_type;
        for (uint32_t i = 0; i < member.size(); ++i)
            member[i] = read_tagged<Element, Tag>(table, row, view, c.first + i * FieldOf<Element>::fields);
    } else {
        member = read_tagged<typename C::Type, Tag>(table, row, view, c.first);
    }
}

// [SECTION] A table's columns

template <typename Record, typename... Columns>
struct TableColumnsOf {
    std::string_view name;
    uint32_t field_count = 0;
    std::tuple<Columns...> columns;
};

template <typename First, typename... Rest>
struct TableColumns : TableColumnsOf<typename First::Record, First, Rest...> {
    constexpr TableColumns(std::string_view name, uint32_t field_count, First first, Rest... rest)
        : TableColumnsOf<typename First::Record, First, Rest...>{name, field_count, {first, rest...}} {}
};

// The first field of `Member`'s column, for readers that take a row apart by hand (a member
// without a column does not compile).
template <auto Member, typename Record, typename... Columns>
consteval uint32_t field_of(const TableColumnsOf<Record, Columns...>& t) {
    uint32_t first = 0;
    bool found = false;
    std::apply(
        [&](const auto&... c) {
            auto match = [&](const auto& col) {
                if constexpr (std::remove_cvref_t<decltype(col)>::template is<Member>) {
                    first = col.first;
                    found = true;
                }
            };
            (match(c), ...);
        },
        t.columns);
    if (!found) throw "no column reads this member";  // a compile error
    return first;
}

// The schema: each declared column at its first field, every other field a Uint.
template <typename Record, typename... Columns>
DbcSchema table_schema(const TableColumnsOf<Record, Columns...>& t) {
    std::vector<DbcFieldKind> kinds(t.field_count, DbcFieldKind::Uint);
    std::apply(
        [&](const auto&... c) {
            auto place = [&](const auto& col) {
                using C = std::remove_cvref_t<decltype(col)>;
                for (uint32_t i = 0; i < C::fields && col.first + i < t.field_count; ++i)
                    kinds[col.first + i] = C::kind;
                if (C::localized && col.first + 8 < t.field_count) kinds[col.first + 8] = DbcFieldKind::Uint;
            };
            (place(c), ...);
        },
        t.columns);
    DbcSchema schema{std::string(t.name), {}};
    schema.columns.reserve(t.field_count);
    for (uint32_t k = 0; k < t.field_count; ++k)
        dbc::dbc_schema_push_column(schema, {fmt::format("c{}", k), 1, kinds[k]});
    return schema;
}

// One record read from a row by the declared columns; undeclared members keep their defaults.
template <typename Record, typename... Columns>
Record read_record(const TableColumnsOf<Record, Columns...>& t, const DbcTable& table,
                   const DbcRecord& row, uint8_t locale = 0) {
    Record out{};
    const dbc::DbcRowView view = row.view();  // numbers read in place, the row located once
    std::apply([&](const auto&... c) { (read_column(c, table, row, view, locale, out), ...); }, t.columns);
    return out;
}

// Each row with an integer id in field 0, in file order, as visit(id, record); for catalogs
// that derive more than one map from a row.
template <typename Record, typename... Columns, typename Visit>
void for_each_record(const TableColumnsOf<Record, Columns...>& t, const DbcTable& table,
                     uint8_t locale, Visit&& visit) {
    for (const auto& row : table) {
        const auto id = row.u32(0);
        if (!id) continue;
        visit(*id, read_record(t, table, row, locale));
    }
}

// Records keyed by the integer in field 0; rows without one are skipped and a later row
// replaces an earlier one with the same id.
template <typename Record, typename... Columns>
std::unordered_map<uint32_t, Record> records_by_id(const TableColumnsOf<Record, Columns...>& t,
                                                   const DbcTable& table, uint8_t locale = 0) {
    std::unordered_map<uint32_t, Record> out;
    out.reserve(table.record_count());
    for_each_record(t, table, locale, [&](uint32_t id, Record&& r) { out.insert_or_assign(id, std::move(r)); });
    return out;
}

// A map derived from rows keyed by id follows the records' last-row-wins: a later row for the
// key replaces the entry, or removes it when that row holds no value.
template <typename Map, typename Key, typename Value>
void assign_or_erase(Map& map, const Key& key, bool present, Value&& value) {
    if (present) map.insert_or_assign(key, std::forward<Value>(value));
    else map.erase(key);
}

// Reads and parses "DBFilesClient\\{name}.dbc" against the declared schema, its failures worded
// as the table's reader words them.
template <typename Record, typename... Columns>
Result<DbcTable> load_table(const GameData& data, const TableColumnsOf<Record, Columns...>& t,
                            ReadContext context = ReadContext::FileName,
                            ParseLabel label = ParseLabel::FileName) {
    return load_named_table(data, t.name, table_schema(t), context, label);
}

}  // namespace korvath::formats::detail
