#pragma once
// The controller of a board's chip generators as gravity drives it; the match rules'
// ChipGeneratorController implements it and joins the field as a content.
namespace ombrix::gameplay::match3 {

class IChipGeneratorController {
public:
    virtual ~IChipGeneratorController() = default;
    // Runs every actual and ready generator once; each chip made is announced through the
    // field's onGenerate. Whether any chip was made.
    virtual bool Generate() = 0;
    // Whether any actual generator is ready.
    virtual bool IsReadyToGenerate() = 0;
};

}  // namespace ombrix::gameplay::match3
