/*
 * Passes a click on to the current panel, with the index that tells the two buttons apart.
 */
#include "devtools/test_panel/TestPopupActivationButtonListener.h"

#include "devtools/test_panel/TestPopupManager.h"

namespace ombrix::devtools {

void TestPopupActivationButtonListener::OnClickListener() {
    if (TestPopupManager* panel = TestPopupManager::Instance()) panel->PressTestButton(_testButtonIndex);
}

}  // namespace ombrix::devtools
