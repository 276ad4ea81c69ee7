#include "tools/map/Kartta.h"

const TKeptCalibration *TCalibrationRegistry::Find(const std::string &Path) const
{
    const auto Found = FKept.find(Path);
    return Found == FKept.end() ? nullptr : &Found->second;
}

void TCalibrationRegistry::Keep(const std::string &Path, TKeptCalibration Kept)
{
    FKept[Path] = std::move(Kept);
}

TKartta::TKartta(TCalibrationRegistry &Kept, const TFollowed &, char Separator)
    : FKept(Kept), FSeparator(Separator)
{
}
void TKartta::Follow(const TFollowed &) { }
void TKartta::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
}
void TKartta::Open(const TMapFile &) { }
void TKartta::Close() { }
void TKartta::SetChoice(TCalibrationChoice) { }
void TKartta::EditResolution(const std::string &) { }
void TKartta::EditPrintedScale(const std::string &) { }
void TKartta::EditLength(const std::string &) { }
void TKartta::EditLengthY(const std::string &) { }
void TKartta::StartPoints(bool) { }
void TKartta::AddCalibrationPoint(TMapPoint) { }
void TKartta::CancelPoints() { }
void TKartta::AddPoint(TMapPoint) { }
void TKartta::RemoveLastPoint() { }
void TKartta::EndLine() { }
void TKartta::ClearLine() { }
void TKartta::CloseArea() { }
void TKartta::SetMapAreaUnit(const TOneUnit *) { }
void TKartta::SetNatureAreaUnit(const TOneUnit *) { }
std::string TKartta::CopiedText(const TCopyWords &) const
{
    return {};
}
TLegs TKartta::Legs() const
{
    return {};
}
std::optional<std::string> TKartta::TakeError()
{
    std::optional<std::string> Taken;
    Taken.swap(FError);
    return Taken;
}
TTextReader LengthReader(const TOneUnit &, char)
{
    return {};
}
