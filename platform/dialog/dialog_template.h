// Dialog templates as data: the dialog's id, caption and size, and its controls with ids, kinds and styles.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/win_messages.h"

namespace qv {

// What a control is. The style bits of win_messages.h refine it (BS_DEFPUSHBUTTON, BS_OWNERDRAW, CBS_DROPDOWNLIST,
// CBS_SORT, ES_READONLY, WS_DISABLED, ...).
enum class ControlKind {
  Static,       // a label; never takes the focus
  GroupBox,     // a frame with a caption; never takes the focus
  Picture,      // a bitmap or a picture holder; never takes the focus
  Edit,
  PushButton,   // BS_DEFPUSHBUTTON makes it the default button, BS_OWNERDRAW owner-drawn
  CheckBox,     // ticks itself when clicked (BS_AUTO3STATE: three states)
  RadioButton,  // consecutive radio buttons form a group; WS_GROUP on a radio button starts a new one
  ComboBox,     // CBS_DROPDOWN (default: editable), CBS_DROPDOWNLIST, CBS_SIMPLE; CBS_SORT keeps the list sorted
  ListBox,      // LBS_SORT keeps the list sorted
  ListView,     // report style: columns and rows
  Tab,          // a tab control: its items are the tabs (template items), one of them selected
  Custom,       // a control of an outside provider (ActiveX): text, visibility and clicks only
  ScrollBar,    // a vertical scroll bar: a range and a position (CScrollBar); never takes the focus
  Grid,         // an outside grid control (ActiveX) bound to an ODBC data source by its properties (grid_ctrl.h)
  Tree,         // a standard tree control: items under parents, one selected (tree_ctrl.h)
  Progress,     // a progress bar: a range, a step and a position (progress_ctrl.h); never takes the focus
};

// A position and size in dialog units.
struct DialogRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct ControlTemplate {
  ControlTemplate() = default;
  ControlTemplate(int controlId, ControlKind controlKind, std::string text = {}, DWORD controlStyle = 0,
                  DialogRect position = {}, std::vector<std::string> entries = {},
                  std::map<std::string, std::string> initialProperties = {})
      : id(controlId),
        kind(controlKind),
        caption(std::move(text)),
        style(controlStyle),
        rect(position),
        items(std::move(entries)),
        properties(std::move(initialProperties)) {}

  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  std::string caption;  // the text the control starts with (the caption of a button, the text of an edit)
  DWORD style = 0;      // kind styles, WS_GROUP, WS_DISABLED (starts disabled), kHidden (starts hidden)
  DialogRect rect;
  std::vector<std::string> items;  // the list a combo box or list box starts with, in template order
  // The initial properties of an outside (ActiveX) control stored with the template, by name; no code sets them
  // (a grid's data binding: grid_ctrl.h).
  std::map<std::string, std::string> properties;
};

// The one style bit of our own: a control that starts hidden (templates list visible controls by default, so the
// WS_VISIBLE bit is not needed to show one).
constexpr DWORD kHidden = 0x00000001u << 31;

struct DialogTemplate {
  DialogTemplate() = default;
  DialogTemplate(int templateId, std::string text, DialogRect size, std::vector<ControlTemplate> children)
      : id(templateId), caption(std::move(text)), rect(size), controls(std::move(children)) {}

  int id = 0;
  std::string caption;
  DialogRect rect;
  std::vector<ControlTemplate> controls;
};

// Dialog units to pixels with the base units of the dialogs' font (8-point "MS Shell Dlg" on a 96-dpi screen):
// 6 pixels per 4 horizontal units, 13 pixels per 8 vertical units, rounded to the nearest pixel.
constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;
constexpr LONG DialogUnitsToPixelsX(int units) { return static_cast<LONG>((units * kDialogBaseUnitX * 2 + 4) / 8); }
constexpr LONG DialogUnitsToPixelsY(int units) { return static_cast<LONG>((units * kDialogBaseUnitY * 2 + 8) / 16); }

}  // namespace qv
