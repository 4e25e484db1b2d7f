// The main worker of Dimvor.dll: the settings file and the language file, the command the parameter names, and
// the command run by its number.
#include <cstdint>
#include <cstring>

#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "hostapi/entry.h"

namespace {

// Without a parameter the command is this one; with one it starts as kNoKeyCommand.
constexpr int16_t kNoParameterCommand = 300;
constexpr int16_t kNoKeyCommand = 100;

// Each key found anywhere in the parameter sets the command, in this order, so the last key of the list that
// occurs wins ("101116" holds 101, 111 and 116: 116).
struct CommandKey {
  const char* key;
  int16_t command;
};
constexpr CommandKey kKeys[] = {
    {"101", 101}, {"102", 102}, {"103", 103}, {"104", 104}, {"105", 105}, {"106", 106},
    {"107", 107}, {"108", 108}, {"109", 109}, {"110", 110}, {"111", 111}, {"112", 112},
    {"113", 113}, {"114", 114}, {"115", 115}, {"116", 116}, {"MacIns", 200}, {"800", 800},
    {"802", 802}, {"801", 801},
};

int16_t CommandOf(const char* parameter) {
  if (parameter == nullptr) return kNoParameterCommand;
  int16_t command = kNoKeyCommand;
  for (const CommandKey& key : kKeys) {
    if (std::strstr(parameter, key.key) != nullptr) command = key.command;
  }
  return command;
}

// The commands by number. A number without an entry (100, 200, 300, 800, 801, 802 and any other command not
// listed) does nothing.
struct NumberedCommand {
  int16_t command;
  void (*run)();
};
constexpr NumberedCommand kCommands[] = {
    {101, &dimvor::BaselineDimensions},  {102, &dimvor::OrdinateDimensions},
    {103, &dimvor::InspectionDimension}, {104, &dimvor::TheoreticalDimension},
    {105, &dimvor::NotToScaleDimension}, {106, &dimvor::AuxiliaryDimension},
    {107, &dimvor::RawPartDimension},    {108, &dimvor::DiameterDimensions},
    {109, &dimvor::ThreadDimensions},    {110, &dimvor::ThreadPitch},
    {111, &dimvor::AdditionalText},      {112, &dimvor::CancelAssociativity},
    {113, &dimvor::RecomputeValue},      {114, &dimvor::MoveTextAcross},
    {115, &dimvor::MoveTextAlong},       {116, &dimvor::ToleranceModifierSymbol},
};

}  // namespace

int16_t ExecuteCallParameter(char* path, char* parameter) {
  dimvor::LibraryState& state = dimvor::State();
  dimvor::ReadSetup(path);
  dimvor::ClearInfo();
  state.command = CommandOf(parameter);
  for (const NumberedCommand& entry : kCommands) {
    if (entry.command == state.command) entry.run();
  }
  return 0;
}
