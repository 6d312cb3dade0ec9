#pragma once
// The text component of every localized label: it puts the text of its key into the text
// element on its object once, when first enabled, and again on each UpdateText. Given a count,
// it picks the singular or plural form of the text ("1 move/{0} moves") and fills {0} with the
// count; with format arguments it fills {0}, {1} ... of the whole text.
//
// The text goes to the canvas label on the object (platform::UIText) and to a
// LocalizedTextElement, a bare holder of the text for objects that are not drawn.
#include <optional>
#include <string>
#include <vector>

#include "foundation/localization/SingularOrPlural.h"
#include "platform/scene/Component.h"

namespace platform {
class UIText;
}

namespace ombrix::localization {

class LocalizedTextElement final : public platform::Cloneable<LocalizedTextElement> {
public:
    std::string text;
};

// The base of components that carry keys: their editor pickers list every key.
class LocalizedBehaviour : public platform::Component {
public:
    std::vector<std::string> LocalizationStrings() const;
};

// The base of designer assets that carry keys (the tutorial steps), for the same pickers.
class LocalizedScriptableObject {
public:
    virtual ~LocalizedScriptableObject() = default;
    std::vector<std::string> LocalizationStrings() const;
};

class Localization final : public platform::Cloneable<Localization, LocalizedBehaviour> {
public:
    Localization() = default;
    explicit Localization(std::string key) : localizedTextKey(std::move(key)) {}
    Localization(const Localization& other);

    const std::string& LocalizedTextKey() const { return localizedTextKey; }
    void SetLocalizedTextKey(std::string key) { localizedTextKey = std::move(key); }

    void UpdateText();
    void UpdateText(int count);
    void UpdateText(const std::vector<std::string>& arguments);
    template <class... Args>
    void UpdateTextWith(const Args&... args) {
        UpdateText(std::vector<std::string>{toText(args)...});
    }
    void ByPassUpdateOnce() { _updatedOnce = false; }

    std::string LocalizedText() const;
    LocalizedTextElement* TmpText();
    platform::UIText* CanvasText();
    bool updatedOnce() const { return _updatedOnce; }

    std::string localizedTextKey;
    bool formatKey = false;
    std::string format;

protected:
    void onEnable() override;

private:
    static std::string toText(const std::string& value) { return value; }
    static std::string toText(const char* value) { return value; }
    template <class T>
    static std::string toText(const T& value) {
        return std::to_string(value);
    }
    void Write(std::string text);

    bool _updatedOnce = false;
    platform::Ref<LocalizedTextElement> _tmpText;
    platform::Ref<platform::UIText> _canvasText;
    SingularOrPlural _grammaticalCount;
    std::optional<int> _param;
};

}  // namespace ombrix::localization
