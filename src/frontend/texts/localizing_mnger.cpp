/*
 * Fills the scene's text slots and labels in one language and refills them at each change. A
 * change runs in layers: the main table's slots, then built-in rows that may quote them, then
 * followers, whose functions read the finished slots. Feature tables stand apart and are looked up
 * by key on demand.
 */
#include "frontend/texts/localizing_mnger.h"

#include "core/game_mnger.h"
#include "platform/clients.h"

namespace {

// In the order of languageHeaders, as one language number indexes both.
constexpr std::array<const char*, languageHeaders.size()> languageTags{"en",    "ko",    "de", "es", "fr",
                                                                       "zh-cn", "zh-tw", "ja", "pt", "id"};

// Numbers outside the list, such as -1, become 0, English.
int knownLanguage(int number) { return number >= 0 && number < std::ssize(languageHeaders) ? number : 0; }

/// "STR_premium", "TXT_shop[17]" or "TXT_timeReward[5-8]".
struct SlotAddress {
    std::string name;
    int first = 0;
    int last = 0;

    // "TXT_timeReward[5-8]" gives the name, first 5 and last 8; "TXT_shop[17]" gives 17 for both.
    // Without a bracket both stay 0.
    explicit SlotAddress(std::string_view text) : name(text.substr(0, text.find('['))) {
        if (name.size() == text.size()) return;
        const auto range = text.substr(name.size() + 1, text.size() - name.size() - 2);
        const auto dash = range.find('-');
        first = parseInt(range.substr(0, dash)).value();
        last = dash == range.npos ? first : parseInt(range.substr(dash + 1)).value();
    }
};

}  // namespace

void LocalizingMnger::onCreate() {
    Load_TextTable();
    giveUnboundSlotsALabel();
}

void LocalizingMnger::Load_TextTable() {
    data = TextTable("CSV_Vantrell");
    builtIn_ = TextTable("built_in");
}

// Rules copy texts out of label slots whether or not a screen shows them.
void LocalizingMnger::giveUnboundSlotsALabel() {
    Object& unbound = object().add("UnboundTexts").hide();
    for (auto& [name, slots] : labelsByName_) {
        for (Ref<Label>& slot : slots) {
            // From here on the slot counts as taken, so a later bindText repeats its text instead
            // of moving in.
            if (!slot) slot = unbound.add(name).add<Label>();
        }
    }
}

void LocalizingMnger::LocalizingMngerStart() {
    GM->NUM_Language = knownLanguage(static_cast<int>(platform::device().systemLanguage()));
    applyLanguage(GM->NUM_Language);
}

void LocalizingMnger::applyLanguage(int number) {
    // Set before any filling, because the table lookups take their column from it.
    NUM_Language = languageHeaders[knownLanguage(number)];
    engine::setTextLanguage(languageTags[knownLanguage(number)]);
    Set_Language();
    fillBuiltInTexts();
    GM->TXT_IconName->setText(STR_main[0]);
    // Labels that no longer exist are dropped before the loop writes to the rest.
    std::erase_if(followers_, [](const auto& follower) { return !follower.first; });
    for (const auto& [follower, source] : followers_) follower->setText(source());
}

// In the table's order: a row may quote what an earlier one wrote.
void LocalizingMnger::fillBuiltInTexts() {
    for (int line = 0; line < builtIn_.size(); ++line) {
        const SlotAddress slot(builtIn_.key(line));
        const std::string filled = expand(builtIn_.textOrEmpty(line, NUM_Language));
        // A range puts the same text into each of its slots.
        for (int index = slot.first; index <= slot.last; ++index) {
            if (textsByName_.contains(slot.name)) {
                textsByName_.at(slot.name).at(index) = filled;
            } else {
                labelsByName_.at(slot.name).at(index)->setText(filled);
            }
        }
    }
}

/// Replaces "{STR_skill[0]}" by that slot's text and "{row[121]}" by that row of the main table.
std::string LocalizingMnger::expand(std::string_view pattern) const {
    const auto open = pattern.find('{');
    if (open == pattern.npos) return std::string(pattern);
    const auto close = pattern.find('}', open);
    const SlotAddress slot(pattern.substr(open + 1, close - open - 1));
    const std::string quoted = slot.name == "row"                 ? row(slot.first)
                               : textsByName_.contains(slot.name) ? textsByName_.at(slot.name).at(slot.first)
                                                                  : labelsByName_.at(slot.name).at(slot.first)->text();
    // "A {row[121]} B" becomes "A ", the row's text, and the expanded " B". Braces inside the
    // quoted text are left alone.
    return std::string(pattern.substr(0, open)) + quoted + expand(pattern.substr(close + 1));
}

std::string LocalizingMnger::featureText(std::string_view key) {
    const std::string feature(key.substr(0, key.find('.')));
    // A table is built the first time one of its keys is asked for and then kept.
    const TextTable& table = featureTables_.try_emplace(feature, feature).first->second;
    return table.textOrEmpty(table.rowOf(key), NUM_Language);
}

void LocalizingMnger::follow(Label& label, std::function<std::string()> text) {
    label.setText(text());
    followers_.emplace_back(label, std::move(text));
}

std::string tr(std::string_view key) { return GM->LocalMng->featureText(key); }

Label& bindText(Label& label, std::string_view key) {
    // The key is copied because the function outlives this call, and the view's text may not.
    return followText(label, [key = std::string(key)] { return tr(key); });
}

Label& bindText(Label& label, Ref<Label>& slot) {
    // Holds the slot by reference, so the slot must outlive the label.
    if (slot) return followText(label, [&slot] { return slot->text(); });
    slot = label;
    return label;
}

Label& followText(Label& label, const std::string& slot) {
    // Reading by reference picks up each refill. A temporary would dangle, which is why the header
    // deletes that overload.
    return followText(label, [&slot] { return slot; });
}

Label& followText(Label& label, std::function<std::string()> text) {
    GM->LocalMng->follow(label, std::move(text));
    return label;
}
