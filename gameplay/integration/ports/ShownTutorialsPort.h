#pragma once
// The shown tutorials as the level session asks them: whether a named tutorial has been marked
// shown, and marking one. The tutorial system implements it.
#include <string>

namespace ombrix::gameplay::integration {

class TutorialDataModel {
public:
    virtual ~TutorialDataModel() = default;
    virtual bool HasShownGivenTutorial(const std::string& tutorialName) const = 0;
    virtual void ShownTutorialsAdd(const std::string& tutorialName) = 0;
};

}  // namespace ombrix::gameplay::integration
