/*
 * Measures a label by laying out its text with the typesetter, and holds the one text language
 * that the whole program shares.
 */
#include "engine/draw/label.h"

#include "engine/render/typesetter.h"

namespace engine {
namespace {

std::string& currentTextLanguage() {
    static std::string language = "en";
    return language;
}

}  // namespace

TextMetrics measure(const Label& label) {
    // Only the results are copied out; the layout itself ends with this call.
    const Typesetter text(TextRequest::of(label));
    return {text.extent(),    text.fittedSize(),    text.lineCount(),
            text.overflows(), text.missingGlyphs(), text.splitsWord()};
}

void setTextLanguage(std::string language) { currentTextLanguage() = std::move(language); }

const std::string& textLanguage() { return currentTextLanguage(); }

}  // namespace engine
