#pragma once

class BandModel;
class BandTool;

// The texts of the main window's bands. In a layout a tool's tag holds the
// text id of its caption, its tooltip and category hold text ids, and a
// band's tag holds the id of its caption; localising turns them into texts of
// the language pack in use. The tag keeps its number, so captions can be
// made again at any time; tooltips and categories become texts, which later
// passes leave alone.
namespace BandTexts {

// The localisation pass over the whole band model: master tools (category,
// caption from the tag, then caption from a numeric tooltip), the own tools
// of each master, then every band's caption and its tools (caption from the
// tag, tooltip), ending with a layout recalculation. Texts that hold no id
// are left as they are.
void localize(BandModel& ab);

// The band-tool step: caption and text from a tag above 0, a numeric tooltip
// replaced by its text.
void localizeBandTool(BandTool& tool);

// The fifty texts of the band model's own dialogs: string i is text 332 + i
// for i from 0 to 48, string 49 is text 331.
void LoadresStringsAB(BandModel& ab);

} // namespace BandTexts
