#pragma once
// The run-time form of one placed-content record: its content id and the live variables the
// level gives this placement, in record order. The reference content itself (an instance of
// the record's runtime class) joins once level contents exist.
#include <memory>
#include <string>
#include <vector>

#include "match3/model/ContentInfoData.h"
#include "match3/model/ContentInfoVariable.h"

namespace ombrix::gameplay::match3 {

class ContentInfo {
public:
    // A variable whose type id the registry does not hold leaves an empty place, reported.
    void LoadData(const ContentInfoData& data);

    const std::string& ID() const { return id_; }
    const std::vector<std::shared_ptr<ContentInfoVariable>>& Variables() const { return variables_; }

    template <class T>
    std::shared_ptr<T> GetVariable() const {
        for (const auto& variable : variables_) {
            if (auto typed = std::dynamic_pointer_cast<T>(variable)) {
                return typed;
            }
        }
        return nullptr;
    }

    ContentInfoData SaveData() const;

private:
    std::string id_;
    std::vector<std::shared_ptr<ContentInfoVariable>> variables_;
};

}  // namespace ombrix::gameplay::match3
