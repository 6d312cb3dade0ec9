/*
 * Shows the translation of a key on the text components of its object, optionally filled with a
 * count or a list of arguments. Each update looks the text up, fills it, and ends in Write, which
 * applies the optional extra format and sets whichever components exist. Enabling writes the plain
 * text only while nothing has been written yet, so an earlier update is kept. The last count is
 * remembered for updates that name none.
 */
#include "foundation/localization/Localization.h"

#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"

namespace ombrix::localization {

namespace {

using utilities::common::extensions::StringExtensions;

// Translations are outside input: a text that is no valid format shows its key, as a missing
// key does, with one line naming it, instead of ending the caller's update.
template <class Fill>
std::string FilledOrKey(const std::string& key, Fill fill) {
    // The lookup and formatting run inside this block because the caller passes them as a
    // function. Other exception types pass through.
    try {
        return fill();
    } catch (const platform::FormatException& e) {
        platform::Log::error("Key :" + key + " has a text that is not a valid format: " + e.what());
        return key;
    }
}

}  // namespace

std::vector<std::string> LocalizedBehaviour::LocalizationStrings() const {
    return LocalizationHelper::LocalizationStrings();
}

std::vector<std::string> LocalizedScriptableObject::LocalizationStrings() const {
    return LocalizationHelper::LocalizationStrings();
}

// Only the key and format settings are copied; the found components, remembered count and written
// flag are not carried over.
Localization::Localization(const Localization& other)
    : Cloneable(other), localizedTextKey(other.localizedTextKey), formatKey(other.formatKey), format(other.format) {}

std::string Localization::LocalizedText() const {
    return GetTranslationFromLocalizedTexts::GetLocalizedText(localizedTextKey);
}

LocalizedTextElement* Localization::TmpText() {
    // Only a found component is kept; after a miss the next call searches again.
    if (!_tmpText) _tmpText = gameObject().getComponent<LocalizedTextElement>();
    return _tmpText.get();
}

platform::UIText* Localization::CanvasText() {
    if (!_canvasText) _canvasText = gameObject().getComponent<platform::UIText>();
    return _canvasText.get();
}

void Localization::onEnable() {
    if (_updatedOnce) return;
    const std::string text = LocalizedText();
    _grammaticalCount = SingularOrPlural::FromText(text);
    // Without a count the whole text is shown, slash and all.
    Write(text);
}

void Localization::UpdateText() {
    // Replays the last count, so a refresh does not show the text with its placeholder unfilled.
    if (_param) {
        UpdateText(*_param);
        return;
    }
    Write(LocalizedText());
}

void Localization::UpdateText(int count) {
    // Stored before formatting, so the count is remembered even if the key ends up being shown.
    _param = count;
    const std::string text = LocalizedText();
    // Covers an update that comes before enabling, when no count forms have been read yet.
    if (!_grammaticalCount.IsApplicable()) _grammaticalCount = SingularOrPlural::FromText(text);
    Write(FilledOrKey(localizedTextKey,
                      [&] { return StringExtensions::Format(_grammaticalCount.TryApply(count, text), count); }));
}

void Localization::UpdateText(const std::vector<std::string>& arguments) {
    // These arguments are not stored; a later update without arguments does not repeat them.
    Write(FilledOrKey(localizedTextKey, [&] { return StringExtensions::Format(LocalizedText(), arguments); }));
}

void Localization::Write(std::string text) {
    LocalizedTextElement* element = TmpText();
    platform::UIText* label = CanvasText();
    // Returning before the flag is set lets the next enable try again.
    if (!element && !label) return;
    // The text itself is the pattern here, and the format field supplies its values. After a count
    // or argument update this is a second pass over text already filled.
    if (formatKey) text = FilledOrKey(localizedTextKey, [&] { return StringExtensions::Format(text, format); });
    // The label copies first, because the next line moves the text away.
    if (label) label->text = text;
    if (element) element->text = std::move(text);
    _updatedOnce = true;
}

}  // namespace ombrix::localization
