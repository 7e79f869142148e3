#pragma once

#include <string>
#include <string_view>

#include "base/task.h"
#include "client/app/preview/stage.h"

/// Shows one screen with sample data, saves a picture of it and quits, with no server at all:
///
///     tessaril -uiPreview MODE [-previewOut FILE] [-previewMap ID] [-previewOffset X,Y] [-previewLongNames]
///
/// The modes are in the tables of sample_account.cpp and sample_windows.cpp, and in preview.cpp those that play a
/// scene. Any other shows the plain sample world.
namespace Tessaril::Client::Preview {

inline constexpr std::string_view Switch = "-uiPreview";

/// When the set-up fails or the picture cannot be saved, it logs why and quits with a failure.
Task<> Run(Stage stage, std::string mode);

}  // namespace Tessaril::Client::Preview
