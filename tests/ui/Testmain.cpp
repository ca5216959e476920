// The window tests run inside one application object on the offscreen platform.
#include "platform/gui/Anwendung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    return RUN_ALL_TESTS();
}
