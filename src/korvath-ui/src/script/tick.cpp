#include "korvath/ui/script/tick.hpp"

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "korvath/ui/events/dispatch.hpp"
#include "korvath/ui/events/frame_scripts.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {

namespace {

// The place of a frame in the OnUpdate queue: stratum, level, then rescheduled entries after
// the frames queued at the start of the pass, each in its own order.
struct PassKey {
    uint8_t strata = 0;
    uint16_t frame_level = 0;
    uint8_t rescheduled = 0;
    uint64_t order = 0;
    auto operator<=>(const PassKey&) const = default;
};

PassKey start_key(const FrameRecord& r) { return {uint8_t(r.strata), r.frame_level, 0, r.raise_seq}; }

bool placed_higher(const FrameRecord& r, const PassKey& current) {
    return std::pair(uint8_t(r.strata), r.frame_level) > std::pair(current.strata, current.frame_level);
}

struct HandleHash {
    size_t operator()(FrameHandle h) const { return std::hash<uint64_t>{}((uint64_t(h.index) << 32) | h.generation); }
};

void report(const Lua& lua, const binding::LuaResult<void>& r) {
    if (!r) ui_report_script_error(*lua_ui_model_mut(lua), r.error());
}

class OnUpdatePass {
public:
    // The model cell is looked up once for the pass; each step borrows it anew.
    OnUpdatePass(const Lua& lua, double elapsed) : lua_(lua), cell_(lua_ui_model_app_data(lua)), elapsed_(elapsed) {
        if (!cell_) binding::binding_fatal("model app_data set");
    }

    void run() {
        open();
        while (!queue_.empty()) {
            const auto [key, frame] = *queue_.begin();
            queue_.erase(queue_.begin());
            step(key, frame);
        }
        model()->widgets.tick_new_frames.reset();
    }

private:
    UiModelMut model() const { return UiModelMut(cell_); }

    void open() {
        auto model = this->model();
        std::erase_if(model->on_update_frames, [&](FrameHandle h) { return !frame_is_live(*model, h); });
        const size_t with_work = model->on_update_frames.size() + model->ticking_frames.size();
        if (with_work != 0) seen_.reserve(with_work);
        for (const auto* list : {&model->on_update_frames, &model->ticking_frames}) {
            for (const FrameHandle h : *list) {
                const FrameRecord* r = frame_record(*model, h);
                if (!r || !r->visible || seen_.contains(h)) continue;
                queue_.emplace(start_key(*r), h);
                seen_.insert(h);
            }
        }
        model->widgets.tick_new_frames.emplace();
        noted_epoch_ = model->widgets.raise_epoch;
        noted_version_ = model->on_update_frames_version;
    }

    bool due(const UiModel& model, const PassKey& key, FrameHandle frame) const {
        const FrameRecord* r = frame_record(model, frame);
        if (!r || !r->visible) return false;
        const auto it = rescheduled_at_.find(frame);
        if (key.rescheduled == 0) return it == rescheduled_at_.end();
        return it != rescheduled_at_.end() && it->second == key.order;
    }

    void step(const PassKey& key, FrameHandle frame) {
        std::optional<NodeId> node;
        {
            auto model = this->model();
            if (!frame_is_live(*model, frame)) return;
            if (due(*model, key, frame)) node = layout_node_of_frame(*model, frame);
        }
        if (!node) return;  // no script ran: nothing new to take in
        report(lua_, ui_run_frame_script(lua_, *node, "OnUpdate", std::nullopt, {binding::Value(elapsed_)}));
        auto model = this->model();
        reschedule_new_frames(*model, key);
        pick_up_new_scripts(*model, key);
    }

    void reschedule_new_frames(UiModel& model, const PassKey& current) {
        auto& fresh = *model.widgets.tick_new_frames;
        if (fresh.empty()) return;
        const std::vector<FrameHandle> taken = std::exchange(fresh, {});
        for (const FrameHandle h : taken) {
            const uint64_t counter = ++reschedule_counter_;
            rescheduled_at_[h] = counter;
            const FrameRecord* r = frame_record(model, h);
            if (r && placed_higher(*r, current)) queue_.emplace(PassKey{uint8_t(r->strata), r->frame_level, 1, counter}, h);
        }
    }

    void pick_up_new_scripts(UiModel& model, const PassKey& current) {
        if (model.on_update_frames_version == noted_version_) return;
        if (model.widgets.raise_epoch == noted_epoch_) {
            for (const FrameHandle h : model.on_update_frames) {
                if (seen_.contains(h) || rescheduled_at_.contains(h)) continue;
                seen_.insert(h);
                const FrameRecord* r = frame_record(model, h);
                if (r && r->visible && start_key(*r) > current) queue_.emplace(start_key(*r), h);
            }
        }
        noted_version_ = model.on_update_frames_version;
    }

    const Lua& lua_;
    std::shared_ptr<UiModelCell> cell_;
    double elapsed_;
    std::map<PassKey, FrameHandle> queue_;
    std::unordered_set<FrameHandle, HandleHash> seen_;
    std::unordered_map<FrameHandle, uint64_t, HandleHash> rescheduled_at_;
    uint64_t reschedule_counter_ = 0;
    uint32_t noted_epoch_ = 0;
    uint64_t noted_version_ = 0;
};

}  // namespace

void ui_settle_layout(const Lua& lua) { ui_flush_size_changed(lua); }

void ui_on_update_tick(const Lua& lua, float elapsed) {
    const double seconds = std::isfinite(elapsed) && elapsed > 0 ? double(elapsed) : 0.0;
    std::vector<UiEvent> events;  // an idle tick allocates nothing
    {
        auto model = lua_ui_model_mut(lua);
        model->clock += seconds;
        auto& pending = model->pending_events;
        events.assign(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
        pending.clear();
    }
    for (UiEvent& event : events) ui_dispatch_event(lua, event.name, std::move(event.args));
    ui_settle_layout(lua);
    OnUpdatePass(lua, seconds).run();
    ui_settle_layout(lua);
}

}  // namespace korvath::ui
