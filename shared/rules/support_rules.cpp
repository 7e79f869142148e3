/*
 * Answers which support categories exist, what they are called and how urgent they start, and
 * checks ticket texts. One constant table feeds the category functions: the key list is derived
 * from it at compile time and keeps its order, while the label map is built on first use and sorts
 * by key. A new category therefore needs one new row.
 */
#include "shared/rules/support_rules.h"

#include <algorithm>

#include "base/text.h"

namespace Tessaril::Shared::SupportRules {
namespace {

struct Category {
    std::string_view Key;
    std::string_view Label;
    std::string_view Priority;
};

// Row order is the order that Categories offers. The views point at literals, so they stay valid
// for the whole run.
constexpr auto CategoryTable = std::to_array<Category>({
    {"bug", "Bug ou erro no jogo", "normal"},
    {"crash", "O jogo fecha, trava ou não abre", "high"},
    {"connection", "Conexão, lag ou queda", "normal"},
    {"account", "Conta e login", "high"},
    {"payment", "Pagamento ou premium não liberado", "high"},
    {"lost_item", "Perdi item, ouro ou progresso", "high"},
    {"stuck", "Personagem preso no mapa", "normal"},
    {"quest", "Missão travada ou NPC sem resposta", "normal"},
    {"report_cheat", "Denúncia: trapaça (bot, hack)", "normal"},
    {"report_abuse", "Denúncia: ofensa ou assédio", "normal"},
    {"translation", "Texto ou tradução errada", "low"},
    {"suggestion", "Sugestão", "low"},
    {"question", "Dúvida sobre o jogo", "low"},
    {"other", "Outro", "normal"},
});

constexpr auto CategoryKeys = [] {
    std::array<std::string_view, CategoryTable.size()> keys;
    std::ranges::transform(CategoryTable, keys.begin(), &Category::Key);
    return keys;
}();

bool HasLength(std::string_view text, int min, int max) {
    // Spaces around the text do not count: "  abc  " has length 3 and fails as a subject, which
    // needs 4.
    const int length = Text::Length(Text::Trim(text));
    return length >= min && length <= max;
}

}  // namespace

std::span<const std::string_view> Categories() {
    return CategoryKeys;
}

const std::map<std::string_view, std::string_view>& LabelsPtBr() {
    static const auto Labels = [] {
        std::map<std::string_view, std::string_view> labels;
        for (const Category& category : CategoryTable) labels[category.Key] = category.Label;
        return labels;
    }();
    return Labels;
}

bool IsValidCategory(std::string_view category) {
    // Matches exactly, so "Bug" is unknown.
    return LabelsPtBr().contains(category);
}

std::string_view DefaultPriority(std::string_view category) {
    for (const Category& known : CategoryTable) {
        if (known.Key == category) return known.Priority;
    }
    return "normal";
}

bool IsValidSubject(std::string_view subject) {
    return HasLength(subject, SubjectMinLength, SubjectMaxLength);
}

bool IsValidMessage(std::string_view message) {
    return HasLength(message, MessageMinLength, MessageMaxLength);
}

bool PlayerCanReply(std::string_view status) {
    // Only "closed" refuses; "resolved" and even an unknown status allow a reply.
    return status != "closed";
}

}  // namespace Tessaril::Shared::SupportRules
