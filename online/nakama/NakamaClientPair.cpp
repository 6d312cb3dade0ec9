#include "online/nakama/NakamaClientPair.h"

#include <stdexcept>

namespace ombrix::nakama {

NakamaClientPair::NakamaClientPair(std::shared_ptr<::nakama::IClient> testClient,
                                   std::shared_ptr<::nakama::IClient> productionClient,
                                   std::function<bool()> isTestUser)
    : _testClient(std::move(testClient)),
      _productionClient(std::move(productionClient)),
      _isTestUser(std::move(isTestUser)) {
    if (!_testClient || !_productionClient || !_isTestUser)
        throw std::invalid_argument("the client pair needs both clients and the test-user predicate");
}

}  // namespace ombrix::nakama
