/*
 * Starts the app, drawing to an image file when the preview switch has an argument and to a window
 * otherwise.
 */
#include "client/app/game_app.h"
#include "client/app/preview/preview.h"
#include "platform/app/launch.h"

int main(int argc, char** argv) {
    using namespace Tessaril::Client;

    const AppInfo info = DescribeApp({argv + 1, argv + argc});
    const Output output = info.ArgumentAfter(Preview::Switch) ? Output::ImageFile : Output::Window;
    return Launch(info, output, GameApp::EnsureExists);
}
