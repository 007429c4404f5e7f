#pragma once
// The two embedded event tables as text.

namespace korvath::ui {

extern const char* const kGameEventTable;
extern const char* const kLoginEventTable;

}  // namespace korvath::ui
