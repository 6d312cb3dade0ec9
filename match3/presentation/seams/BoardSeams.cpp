/*
 * Puts an overlay service and a conveyor service into the board's context, both holding the same
 * controller.
 */
#include "match3/presentation/seams/BoardSeams.h"

#include "match3/model/field/Field.h"
#include "match3/presentation/seams/ConveyorSeams.h"
#include "match3/presentation/seams/OverlaySeams.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

void InstallBoardSeams(Field& field, std::shared_ptr<SeamlessController> controller) {
    // A field without a context is left untouched, as there is nowhere to install the services.
    if (!field.fieldContext) return;
    if (!controller) controller = std::make_shared<SeamlessController>();
    field.fieldContext->SetArgument<IOverlaySeams>(std::make_shared<OverlaySeams>(controller));
    field.fieldContext->SetArgument<IConveyorSeams>(std::make_shared<ConveyorSeams>(controller));
}

}  // namespace ombrix::gameplay::match3
