#pragma once
// Collects the lines one log target writes while the guard lives; restores the target's
// level and sinks afterwards.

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
    explicit LogCapture(std::string_view target, log::Level level = log::Level::debug)
        : logger_(log::logger(target)), saved_level_(logger_.level()), sink_(std::make_shared<Sink>()) {
        logger_.sinks().push_back(sink_);
        logger_.set_level(level);
    }
    ~LogCapture() {
        auto& sinks = logger_.sinks();
        std::erase(sinks, sink_);
        logger_.set_level(saved_level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(sink_->lines_mutex);
        return sink_->lines;
    }
    bool contains(std::string_view text) const {
        for (const auto& line : lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    struct Sink final : spdlog::sinks::base_sink<std::mutex> {
        mutable std::mutex lines_mutex;
        std::vector<std::string> lines;
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard lock(lines_mutex);
            lines.emplace_back(msg.payload.data(), msg.payload.size());
        }
        void flush_() override {}
    };
    spdlog::logger& logger_;
    log::Level saved_level_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace korvath::app::testing
