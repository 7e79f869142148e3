#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "client/ui/common/ui_function.h"
#include "platform/gui/style.h"
#include "shared/protocol/chat_messages.h"

namespace Tessaril::Client {

/// Local speech, whispers, guild chat and system lines: a fading overlay of the newest lines, or a panel with an input
/// row. What the player says appears only when the server sends it back.
class ChatPanel {
public:
    static constexpr std::size_t MaxHistory = 60;
    static constexpr int MaxUnread = 99;

    struct Partner {
        std::int64_t CharacterId = 0;
        std::string Name;
    };

    /// `self`: the line is the player's own.
    void Add(const ChatLine& line, bool self);
    void AddWhisper(bool outgoing, std::int64_t otherCharacterId, std::string_view otherName, std::string_view text);
    void AddGuild(std::string_view speaker, std::string_view text, bool self);
    void Clear();

    /// Opens the input with what is typed going to that player.
    void StartWhisper(std::int64_t characterId, std::string_view name);
    void OpenInput();
    void CloseInput();
    void Toggle();

    /// Centred between `left` and `right`, resting on `bottom`.
    void Draw(float left, float right, float bottom, const Gui::Style& button, const UiFunction& ui,
              const SendFunction& send);

    /// Whether the input is open.
    bool Typing() const { return _typing; }
    /// The lines of others that arrived while the input was closed.
    int Unread() const { return _unread; }
    /// The upper edge of what was drawn last; the largest float while nothing is shown.
    float Top() const { return _top; }

    /// While set, what is typed goes to this player alone.
    std::optional<Partner> WhisperTo;
    /// Whether the guild channel may be chosen.
    bool GuildAvailable = false;

private:
    static constexpr float NothingShown = std::numeric_limits<float>::max();

    struct Entry {
        std::string Text;
        Base::Color Color;
        float ArrivedAt = 0;
        std::optional<std::int64_t> PartnerId;  ///< Of a whisper: who a tap on it answers.
    };

    void DrawClosed(float x, float bottom, float width, const UiFunction& ui);
    void DrawOpen(Rect panel, const Gui::Style& button, const UiFunction& ui, const SendFunction& send);
    void DrawHistory(Rect area);
    void DrawInput(Rect row, const Gui::Style& button, const SendFunction& send);
    // Each returns the width that it took from the left of the row.
    float DrawWhisperTarget(Rect row);
    float DrawChannelSwitch(Rect row);
    void Submit(const SendFunction& send);

    std::deque<Entry> _history;
    std::unordered_map<std::int64_t, std::string> _whisperNames;
    std::string _draft;
    bool _typing = false;
    bool _guildMode = false;
    bool _focusPending = false;
    bool _unfocusPending = false;
    int _openedFrame = -1;
    int _unread = 0;
    float _top = NothingShown;
    std::string _pill;  ///< The caption left of the field, built again in the same memory.
};

}  // namespace Tessaril::Client
