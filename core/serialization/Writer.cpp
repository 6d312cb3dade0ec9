/*
 * Appends blocks and quoted scalars to one string shared by a writer and its sub-writers. The
 * constructor opens a block, WriteObject places the separators and hands each value to its packer,
 * which writes back through the same writer, and Dispose closes the block. Since text is only ever
 * added at the end, the order of calls is the order of the output.
 */
#include "core/serialization/Writer.h"

#include "core/serialization/Serializator.h"

namespace brintel::serialization {

Writer::Writer(std::shared_ptr<std::string> builder, int currentTabulation) : builder_(std::move(builder)) {
    // A currentTabulation of -1 gives depth 0: the call returns early, no brace is written and the
    // layout stays a single space. With 0 the block starts with a brace, a newline and one tab.
    TabulationSize(currentTabulation + 1);
    if (tabulationSize_ >= 1) Add("{");
    Add(tabulationValue_);
}

Writer::Writer(Writer&& other) noexcept
    : comma(other.comma),
      builder_(std::move(other.builder_)),
      tabulation_(other.tabulation_),
      tabulationSize_(other.tabulationSize_),
      tabulationValue_(std::move(other.tabulationValue_)),
      disposed_(other.disposed_) {
    // The moved-from writer has lost its buffer, so its destructor must not try to close the
    // block.
    other.disposed_ = true;
}

Writer::~Writer() { Dispose(); }

Writer Writer::Subwriter() { return Writer(builder_, tabulationSize_); }

void Writer::WriteObject(Key key, const ValueRef& value) {
    if (comma) {
        Add(",");
        Add(tabulationValue_);
    }
    if (value.Absent()) {
        if (key) AddScreened(*key);
        Add(":");
    } else if (IValuePacker* packer = Serializator::GetPacker(value)) {
        packer->Pack(key, value, *this);
    }
    // Set even when no packer wrote anything, so the next entry is still preceded by a comma.
    comma = true;
}

void Writer::Add(std::string_view text) { builder_->append(text); }

void Writer::AddScreened(std::string_view text) {
    std::string& out = *builder_;
    out += '"';
    for (char c : text) {
        if (c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void Writer::AddScreened(const ValueRef& value) {
    if (!value.Absent()) AddScreened(value.Text());
}

void Writer::AddScreenedFew(std::initializer_list<std::string_view> parts) {
    if (parts.size() == 0) return;
    std::string joined;
    for (std::string_view part : parts) joined += part;
    AddScreened(joined);
}

void Writer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    TabulationSize(tabulationSize_ - 1);
    Add(tabulationValue_);
    if (tabulationSize_ >= 0) Add("}");
}

void Writer::Tabulation(bool value) {
    if (builder_->empty()) tabulation_ = value;
}

void Writer::TabulationSize(int depth) {
    if (depth == tabulationSize_) return;
    tabulationSize_ = depth;
    tabulationValue_.assign(1, '\n');
    if (depth >= 1) tabulationValue_.append(static_cast<size_t>(depth), '\t');
}

}  // namespace brintel::serialization
