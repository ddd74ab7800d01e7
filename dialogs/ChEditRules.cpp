#include "ChEditRules.h"

#include "DialogTexts.h"

namespace quillon::dialogs {

ChEditLook openChEdit(const ChEditData& data)
{
    ChEditLook look;
    look.caption = UiText(kChEditCaption);
    look.chName = data.chName;
    look.videoPid = decimalText(data.videoPid);
    look.audioPid = decimalText(data.audioPid);
    look.pcrPid = decimalText(data.pcrPid);
    look.provider = data.provider;
    look.serviceId = decimalText(data.serviceId);
    look.videoPidEnabled = data.isRadio != 1;

    // Audio codec: items 1..6 are taken as they are; only 0..2 exist, so 3..6 select nothing.
    const int audio = data.codecs >> 8;
    if (audio >= 1 && audio <= 6)
        look.audioCodecItem = audio <= 2 ? audio : -1;
    else
        look.audioCodecItem = 0;
    // Video codec: 1, 2 and 3 all read as H264.
    const int video = data.codecs & 0xFF;
    look.videoCodecItem = (video >= 1 && video <= 3) ? 1 : 0;
    look.lockChecked = data.locked != 0;
    if (data.focusControl != 0)
        look.focusControl = data.focusControl;
    return look;
}

ChEditFields fieldsOf(const ChEditLook& look)
{
    ChEditFields f;
    f.chName = look.chName;
    f.videoPid = look.videoPid;
    f.audioPid = look.audioPid;
    f.pcrPid = look.pcrPid;
    f.provider = look.provider;
    f.serviceId = look.serviceId;
    f.videoCodecItem = look.videoCodecItem;
    f.audioCodecItem = look.audioCodecItem;
    f.lockChecked = look.lockChecked;
    return f;
}

namespace {

std::optional<FieldError> checkLength(int control, const std::u16string& text, int limit)
{
    if (static_cast<int>(text.size()) > limit)
        return FieldError { control, fillPrompt(kPromptMaxCharacters, limit) };
    return std::nullopt;
}

std::optional<FieldError> readRanged(int control, const std::u16string& text, std::uint32_t max, std::uint32_t& out)
{
    const auto value = parseUnsignedField(text);
    if (!value)
        return FieldError { control, UiText(kPromptPositiveInteger) };
    if (*value > max)
        return FieldError { control, fillPrompt(kPromptIntegerBetween, 0, max) };
    out = *value;
    return std::nullopt;
}

} // namespace

std::optional<FieldError> acceptChEdit(ChEditData& data, const ChEditFields& fields)
{
    // The controls in order; each value is stored as soon as it passes.
    // The record's name field holds 15 characters; a longer name is refused here rather
    // than cut silently.
    if (auto e = checkLength(kChNameBox, fields.chName, kChNameMaxLength))
        return e;
    data.chName = fields.chName;
    // A disabled Video PID box (radio) cannot be changed, so it is not checked either.
    if (data.isRadio != 1)
        if (auto e = readRanged(kVideoPidBox, fields.videoPid, kPidMax, data.videoPid))
            return e;
    if (auto e = readRanged(kAudioPidBox, fields.audioPid, kPidMax, data.audioPid))
        return e;
    if (auto e = readRanged(kPcrPidBox, fields.pcrPid, kPidMax, data.pcrPid))
        return e;
    if (auto e = checkLength(kProviderBox, fields.provider, kProviderBoxLimit))
        return e;
    data.provider = fields.provider;
    if (auto e = readRanged(kServiceIdText, fields.serviceId, kServiceIdMax, data.serviceId))
        return e;

    // Codecs from the two boxes; an audio item beyond 6 or none reads as 0.
    const int audio = (fields.audioCodecItem >= 1 && fields.audioCodecItem <= 6) ? fields.audioCodecItem : 0;
    data.codecs = static_cast<std::uint16_t>(audio * 256 + (fields.videoCodecItem == 1 ? 2 : 0));
    data.locked = fields.lockChecked ? 1 : 0;
    return std::nullopt;
}

} // namespace quillon::dialogs
