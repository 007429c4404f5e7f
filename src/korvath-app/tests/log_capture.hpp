#pragma once
// Collects what one logger writes while the object lives, at every level; the logger's level
// and sinks are put back after.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "korvath/core/log.hpp"

namespace korvath::app::testing {

class LogCapture {
public:
    explicit LogCapture(std::string_view target)
        : logger_(korvath::log::logger(target)),
          level_(logger_.level()),
          sink_(std::make_shared<Sink>()) {
        logger_.sinks().push_back(sink_);
        logger_.set_level(spdlog::level::trace);
    }
    ~LogCapture() {
        auto& sinks = logger_.sinks();
        std::erase(sinks, sink_);
        logger_.set_level(level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // "level: text" lines, oldest first ("warning: ...", "info: ...").
    std::vector<std::string> lines() const {
        std::lock_guard lock(sink_->mutex_ref());
        return sink_->lines;
    }
    // The texts alone, without their levels.
    std::vector<std::string> texts() const {
        std::lock_guard lock(sink_->mutex_ref());
        return sink_->texts;
    }
    // Whether any text holds `part`.
    bool mentions(std::string_view part) const {
        for (const auto& t : texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    bool contains(std::string_view line) const {
        for (const auto& l : lines())
            if (l == line) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(sink_->mutex_ref());
        sink_->lines.clear();
        sink_->texts.clear();
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::vector<std::string> lines;
        std::vector<std::string> texts;
        std::mutex& mutex_ref() { return mutex_; }

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            const auto level = spdlog::level::to_string_view(msg.level);
            texts.emplace_back(msg.payload.data(), msg.payload.size());
            lines.push_back(std::string(level.data(), level.size()) + ": " + texts.back());
        }
        void flush_() override {}
    };

    spdlog::logger& logger_;
    spdlog::level::level_enum level_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace korvath::app::testing
