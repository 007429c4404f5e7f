#include "korvath/app/run_client.hpp"

#include <gtest/gtest.h>

#include "korvath/platform/app.hpp"

namespace korvath::app {
namespace {

struct Marker {};

TEST(RunClient, AnExtensionAddsToTheFrameworksApp) {
    Extension extension = [](platform::App& app) { app.init_resource<Marker>(); };
    platform::App app;
    extension(app);
    EXPECT_TRUE(app.world().contains_resource<Marker>());
}

}  // namespace
}  // namespace korvath::app
