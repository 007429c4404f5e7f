#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "event_fixture.hpp"
#include "korvath/ui/script/tick.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {
namespace {

using testing::EventTestState;

// Frames with OnUpdate scripts that log their names; `Make(name, strata)` creates a visible
// frame of that stratum with the logging script, as CreateFrame and SetScript do; `Raise(name)`
// raises a frame; `Hide(name)` hides one; `Queue(event)` queues an event for the next tick.
struct TickState : EventTestState {
    std::map<std::string, FrameHandle> by_name;

    TickState() {
        define("Make", [this](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [name, strata] = *binding::read_args<std::string, uint8_t>(args, l);
            updating(name, FrameStrata(strata));
            return 0u;
        });
        define("Raise", [this](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [name] = *binding::read_args<std::string>(args, l);
            widget_raise_frame(*lua_ui_model_mut(l), by_name.at(name));
            return 0u;
        });
        define("Hide", [this](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [name] = *binding::read_args<std::string>(args, l);
            frame_record(*lua_ui_model_mut(l), by_name.at(name))->visible = false;
            return 0u;
        });
        define("Queue", [](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [name] = *binding::read_args<std::string>(args, l);
            lua_ui_model_mut(l)->pending_events.push_back(UiEvent{name, {}});
            return 0u;
        });
    }

    // A visible frame with an OnUpdate script that logs its name, then runs `body`.
    FrameHandle updating(const std::string& name, FrameStrata strata, uint16_t level = 0, const std::string& body = "") {
        const FrameHandle h = frame(name.c_str());
        by_name[name] = h;
        {
            auto model = lua_ui_model_mut(lua);
            FrameRecord* r = frame_record(*model, h);
            r->visible = true;
            r->strata = strata;
            r->frame_level = level;
        }
        set_script(h, "OnUpdate", "function() log = log .. this:GetName() .. ' ' " + body + " end");
        auto model = lua_ui_model_mut(lua);
        model->on_update_frames.push_back(h);
        ++model->on_update_frames_version;
        return h;
    }

    std::string tick(float elapsed = 0.1f) {
        EXPECT_EQ(exec("log = ''"), "");
        ui_on_update_tick(lua, elapsed);
        return log();
    }
};

TEST(UiTick, FramesRunInStratumLevelAndRaiseOrder) {
    TickState s;
    s.updating("Top", FrameStrata::Tooltip);
    s.updating("Second", FrameStrata::Medium, 2);
    s.updating("A", FrameStrata::Medium);
    s.updating("B", FrameStrata::Medium);
    s.updating("Low", FrameStrata::Background);
    EXPECT_EQ(s.tick(), "Low A B Second Top ");
    widget_raise_frame(*lua_ui_model_mut(s.lua), s.by_name.at("A"));
    EXPECT_EQ(s.tick(), "Low B A Second Top ");
}

TEST(UiTick, FramesMadeDuringThePassRunWhenTheyLandAhead) {
    TickState s;
    s.updating("A", FrameStrata::Medium, 0, "if not made then made = 1 Make('High', 4) Make('Lower', 2) end");
    EXPECT_EQ(s.tick(), "A High ");
    EXPECT_EQ(s.tick(), "Lower A High ");
}

TEST(UiTick, RaisedHiddenAndFailingFrames) {
    TickState s;
    // B raises C, which has not run yet: C runs once, after the frames of its level queued at
    // the start. B hides E, which then does not run, and raises F, which already ran and so
    // runs behind B from the next tick.
    s.updating("F", FrameStrata::Medium);
    s.updating("B", FrameStrata::Medium, 0, "if not once then once = 1 Raise('C') Hide('E') Raise('F') end");
    s.updating("C", FrameStrata::Medium, 1);
    s.updating("D", FrameStrata::Medium, 1, "error('broken')");
    s.updating("E", FrameStrata::Medium, 1);
    s.updating("G", FrameStrata::High);
    EXPECT_EQ(s.tick(), "F B D C G ");
    ASSERT_EQ(s.errors().size(), 1u);
    EXPECT_NE(s.errors()[0].find("broken"), std::string::npos) << s.errors()[0];
    EXPECT_EQ(s.tick(), "B F D C G ");
}

TEST(UiTick, QueuedEventsFireAtTheNextTick) {
    TickState s;
    const FrameHandle a = s.frame("A");
    s.log_on_event(a, "Queue('SECOND')");
    s.listen(a, "FIRST");
    s.listen(a, "SECOND");
    lua_ui_model_mut(s.lua)->pending_events.push_back(UiEvent{"FIRST", {EventArg::string("x")}});
    EXPECT_EQ(s.tick(), "A(FIRST x) ");
    EXPECT_EQ(s.tick(), "A(SECOND) ");
}

TEST(UiTick, ElapsedMovesTheClockOnlyWhenItIsAPositiveNumber) {
    TickState s;
    s.updating("A", FrameStrata::Medium, 0, "log = log .. arg1 .. ' '");
    EXPECT_EQ(s.tick(0.25f), "A 0.25 ");
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(s.tick(bad), "A 0 ") << bad;
        EXPECT_EQ(lua_ui_model_ref(s.lua)->clock, 0.25) << bad;
    }
}

}  // namespace
}  // namespace korvath::ui
