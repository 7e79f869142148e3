/*
 * Turns an id into a shared, read-only sheet: it reads the sheet's text and texture from the
 * content store, cuts the picture into frames, adds the riding points, then loads the front sheet
 * that the text names. Loading calls itself, for a front or for an id without its suffix, and a
 * chain of records on the stack shows which ids are still being read. Results go into one cache,
 * failures as null, so that a bad sheet is neither read nor reported again until the cache is
 * cleared.
 */
#include "client/world/entities/sprite_sheet.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view FemaleSuffix = "_f";
/// No file has a longer name. Ids come from the server, and each suffix taken off one costs a lookup.
constexpr std::size_t LongestId = 255;

struct Cache {
    StringMap<SheetPtr> Sheets;
    unsigned Generation = 0;
};

/// The sheets being read, each the front of the one outside it.
struct Reading {
    // Points into text owned further up the stack, which outlives the nested load.
    std::string_view Id;
    const Reading* Outer;
};

/// A sheet turned out to be its own front's front.
struct FrontRingError : InvalidDataError {
    explicit FrontRingError(std::string_view id) : InvalidDataError("As folhas \"front\" formam um ciclo."), Id(id) {}

    // A copy, because the text behind the view may be gone once the stack unwinds.
    std::string Id;
};

std::string PathOf(std::string_view id) {
    return Text::Concat("Sprites/", id);
}

Vec2 ReadPoint(const Json& json) {
    const auto numbers = json.Items();
    if (numbers.size() < 2) json.Fail("um ponto [x, y]");
    return {numbers[0].Float(), numbers[1].Float()};
}

/// A short row repeats its last point.
std::array<Vec2, SpriteSheet::Columns> ReadRow(const Json& json) {
    const auto points = json.Items();
    if (points.empty()) json.Fail("uma linha com pontos");
    std::array<Vec2, SpriteSheet::Columns> row;
    // Two points p and q give p, q, q, q.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = ReadPoint(points[std::min(i, points.size() - 1)]);
    return row;
}

SpriteSheet CutFrames(const Json& json, Texture texture) {
    SpriteSheet sheet{.FrameWidth = json["frameWidth"].Required().Int(),
                      .FrameHeight = json["frameHeight"].Required().Int()};
    const int width = sheet.FrameWidth;
    const int height = sheet.FrameHeight;
    // Eight rows need both eight entries in "rows" and a picture tall enough for them. Frames 32
    // pixels high need a height of 256; at 255 only the first four rows are cut.
    const int rows = json["rows"].ItemsIfArray().size() > 7 && height <= texture.Height() / 8 ? 8 : 4;
    if (width < 1 || height < 1 || width > texture.Width() / SpriteSheet::Columns || height > texture.Height() / rows) {
        throw InvalidDataError("Os quadros não cabem na imagem.");
    }

    texture.SetFiltering(Filter::Point);
    for (int row = 0; row < rows; ++row) {
        int x = 0;
        for (Sprite& frame : sheet.Frames.emplace_back()) {
            // Areas are measured from the bottom of the picture, while row 0 is its top one. In a
            // picture 128 high with frames of 32, row 0 begins at 96 and row 3 at 0.
            const Rect area(x, texture.Height() - (row + 1) * height, width, height);
            frame = {texture, area, Pivot::BottomCenter, SpriteSheet::PixelsPerUnit};
            x += width;
        }
    }
    return sheet;
}

void ReadRidingPoints(const Json& json, SpriteSheet& sheet) {
    if (json["saddle"].IsArray()) {
        const auto rows = json["saddle"].Items();
        // The length follows the frames, not the file: surplus rows are dropped and missing ones
        // keep default points.
        sheet.Saddle.resize(sheet.Frames.size());
        for (std::size_t i = 0; i < std::min(rows.size(), sheet.Saddle.size()); ++i) sheet.Saddle[i] = ReadRow(rows[i]);
    }
    for (const Json& point : json["seat"].ItemsIfArray()) sheet.Seat.push_back(ReadPoint(point));
    if (sheet.Seat.size() > sheet.Frames.size()) json["seat"].Fail("no máximo um ponto por linha");
    for (const Json& row : json["seatShift"].ItemsIfArray()) sheet.SeatShift.push_back(ReadRow(row));
}

SheetPtr LoadWithin(std::string_view id, const Reading* outer);

SheetPtr Read(const Reading& reading) {
    const std::string path = PathOf(reading.Id);
    // Each suffix taken off is one more nested call, so the length is tested before the store is
    // asked.
    if (reading.Id.ends_with(FemaleSuffix) && reading.Id.size() <= LongestId && !ContentStore::Exists(path)) {
        return LoadWithin(reading.Id.substr(0, reading.Id.size() - FemaleSuffix.size()), &reading);
    }

    const auto text = ContentStore::Text(path);
    Texture texture = text ? ContentStore::Texture(path) : Texture();
    if (!texture) {
        Log::Warning("Spritesheet '{}' não encontrada em Resources/Content/Sprites; usando desenho provisório.",
                     reading.Id);
        return nullptr;
    }

    const Json json = Json::Parse(*text);
    SpriteSheet sheet = CutFrames(json, std::move(texture));
    ReadRidingPoints(json, sheet);
    sheet.RiderVariant = json["rider"].String();
    // A sheet that names itself simply has no front. The string must live through the nested load,
    // whose record only views it.
    if (const std::string front = json["front"].String(); front != reading.Id) {
        sheet.Front = LoadWithin(front, &reading);
    }
    // `At` clamps the row, so a shorter front would quietly show the frame of another facing.
    if (sheet.Front && sheet.Front->Rows() < sheet.Rows()) json["front"].Fail("uma folha com as mesmas linhas");
    return std::make_shared<const SpriteSheet>(std::move(sheet));
}

SheetPtr LoadWithin(std::string_view id, const Reading* outer) {
    if (id.empty()) return nullptr;
    auto& sheets = RunState<Cache>().Sheets;
    if (const SheetPtr* cached = Lookup(sheets, id)) return *cached;
    // A sheet still being read is not in the cache yet, so without this walk a ring would recurse
    // without end.
    for (const Reading* reading = outer; reading; reading = reading->Outer) {
        if (reading->Id == id) throw FrontRingError(id);
    }

    SheetPtr sheet;
    try {
        sheet = Read({id, outer});
    } catch (const InvalidDataError& error) {
        // Every sheet of a ring counts as missing, and the one that began it gives the warning.
        if (const auto* ring = dynamic_cast<const FrontRingError*>(&error); ring && ring->Id != id) {
            // Say a has the front b, and b the front a. The error carries a; b is stored as null
            // here and passes it on, and a stops it and gives the warning. A sheet that merely
            // leads into the ring still loads, without a front.
            sheets.emplace(id, nullptr);
            throw;
        }
        Log::Warning("[Tessaril] Spritesheet '{}' inválida: {}", id, error.what());
    }
    sheets.emplace(id, sheet);
    return sheet;
}

}  // namespace

int SpriteSheet::RowOf(Direction facing, bool diagonals) {
    // In the order of `Direction`.
    static constexpr std::array Sides{3, 2, 0, 1, 2, 2, 1, 1};
    // The first four entries match `Sides`, so straight facings use the same rows on both kinds of
    // sheet. Rows 4 to 7 need a sheet with eight rows; on one with four, `At` would clamp them to
    // row 3.
    static constexpr std::array WithDiagonals{3, 2, 0, 1, 7, 5, 4, 6};
    const auto index = static_cast<std::size_t>(IsValid(facing) ? facing : Direction::North);
    return diagonals ? WithDiagonals[index] : Sides[index];
}

const Sprite& SpriteSheet::At(int row, int column) const {
    // Needs at least one row. A sheet that was loaded has four or eight.
    return Frames[static_cast<std::size_t>(Clamp(row, 0, Rows() - 1))]
                 [static_cast<std::size_t>(Clamp(column, 0, Columns - 1))];
}

Vec2 SpriteSheet::Local(Vec2 pixel) const {
    const Vec2 size(FrameWidth, FrameHeight);
    // The half steps from a pixel's corner to its centre, and y turns from downwards to upwards.
    // In a frame of 32 by 32, pixel (0, 0) gives (-15.5, 31.5) / 32.
    return Vec2{pixel.X + 0.5f - size.X * 0.5f, size.Y - pixel.Y - 0.5f} / PixelsPerUnit;
}

SheetPtr SpriteSheets::Load(std::string_view id) {
    return LoadWithin(id, nullptr);
}

SheetPtr SpriteSheets::LoadOptional(std::string_view id) {
    // The test is for the exact id, so one with the "_f" ending does not fall back here.
    return ContentStore::Exists(PathOf(id)) ? Load(id) : nullptr;
}

void SpriteSheets::Clear() {
    auto& cache = RunState<Cache>();
    // Sheets already handed out live on through their shared pointers; the new generation tells
    // their holders to load again.
    cache.Sheets.clear();
    ++cache.Generation;
}

unsigned SpriteSheets::Generation() {
    return RunState<Cache>().Generation;
}

}  // namespace Tessaril::Client
