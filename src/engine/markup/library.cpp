/*
 * Gathers the markup files of the assets folder into one shared collection and rewrites elements
 * with it. The first call that needs the collection reads the files, and add_section sorts their
 * contents by tag. Expanding is recursive: it drops elements by condition, unrolls repeats,
 * splices in groups and replaces pieces; what remains gets its styles and has its children
 * expanded in turn. Including a group also marks it in the shared collection, so the check for
 * forgotten groups means something only after all expanding is done.
 */
#include "engine/markup/library.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"

inline namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;
using Elements = std::map<std::string, XmlElement, std::less<>>;

// Ordinary child levels count as well as repeats, includes and pieces, so deep but finite markup
// can reach it too.
constexpr int kDeepestNesting = 64;

// Several sections may add to one group. Their whole elements are kept, so that an error can point
// at one.
struct NodeGroup {
  std::vector<XmlElement> sources;
  bool included = false;
};

struct Library {
  Elements pieces, templates, styles, animations;
  Values colors;
  std::map<std::string, NodeGroup, std::less<>> groups;
};

// Relies on fail not returning. The reference leads into the element, so copy the value before
// taking the attribute out.
const std::string& required(const XmlElement& element, std::string_view attribute) {
  const std::string* value = element.find(attribute);
  if (!value) element.fail(fmt::format("<{}> needs {}", element.tag, attribute));
  return *value;
}

int required_int(const XmlElement& element, std::string_view attribute) {
  const std::optional<int> value = parse_int(required(element, attribute));
  if (!value) element.fail(fmt::format("{} is not a whole number", attribute));
  return *value;
}

// Nullopt means the attribute was absent, which is not the same as an empty value.
std::optional<std::string> take(XmlElement& element, std::string_view attribute) {
  const auto entry =
      std::ranges::find_if(element.attributes, [&](const auto& pair) { return pair.first == attribute; });
  if (entry == element.attributes.end()) return std::nullopt;
  std::string value = std::move(entry->second);
  element.attributes.erase(entry);
  return value;
}

// What stands between braces: "name", or for a number "name+1", "name-1", "name:02".
std::optional<std::string> evaluate(std::string_view expression, const Values& values) {
  // The whole expression is tried as a name first, so a name may contain a dash.
  if (const auto plain = values.find(expression); plain != values.end()) return plain->second;
  // Splitting at the last sign makes the work run from left to right: with i = 3, "i+1:02" first
  // turns "i+1" into 4 and then pads it to "04". The right side must be a number, not a name.
  const size_t sign = expression.find_last_of("+-:");
  if (sign == expression.npos) return std::nullopt;
  const std::optional<int> left = parse_int(evaluate(expression.substr(0, sign), values).value_or(""));
  const std::optional<int> right = parse_int(expression.substr(sign + 1));
  if (!left || !right) return std::nullopt;
  if (expression[sign] == ':') return fmt::format("{:0{}}", *left, *right);
  return std::to_string(expression[sign] == '+' ? *left + *right : *left - *right);
}

// Braces that name no value stay: they belong to an inner repeat, or to the game's own text.
void substitute(std::string& text, const Values& values) {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) return;
    const auto value = evaluate(std::string_view(text).substr(open + 1, close - open - 1), values);
    if (value) text.replace(open, close - open + 1, *value);
    // Goes on behind the inserted value, so braces inside it are not expanded again. After unknown
    // braces it moves by one character, so with i = 2 "{x{i}" still becomes "{x2".
    open += value ? value->size() : 1;
  }
}

void substitute(XmlElement& element, const Values& values) {
  substitute(element.text, values);
  for (auto& [name, value] : element.attributes) substitute(value, values);
  for (XmlElement& child : element.children) substitute(child, values);
}

// The range includes both ends, and one that starts above its end gives nothing. Copies come turn
// by turn: children A and B over 1 to 2 give A1, B1, A2, B2. An outer repeat fills in its values
// before an inner one is unrolled, so the inner bounds may use them.
std::vector<XmlElement> unroll(const XmlElement& repeat) {
  const std::string* variable = repeat.find("as");
  const std::string* list = repeat.find("each");
  std::vector<std::string> turns = list ? split(*list, ' ') : std::vector<std::string>();
  if (!list) {
    for (int i = required_int(repeat, "from"); i <= required_int(repeat, "to"); ++i) turns.push_back(std::to_string(i));
  }
  std::erase(turns, "");
  std::vector<XmlElement> copies;
  for (const std::string& turn : turns) {
    for (const XmlElement& child : repeat.children)
      substitute(copies.emplace_back(child), {{variable ? *variable : "i", turn}});
  }
  return copies;
}

void add_unique(Elements& elements, std::string name, XmlElement element) {
  if (elements.contains(name)) element.fail(fmt::format("\"{}\" is defined twice", name));
  elements.emplace(std::move(name), std::move(element));
}

void add_templates(Library& library, std::vector<XmlElement> roots) {
  for (XmlElement& root : roots) {
    if (root.tag == "repeat") {
      // Unrolled before any name is read, so each copy can carry its turn in its name.
      add_templates(library, unroll(root));
      continue;
    }
    const std::optional<std::string> id = take(root, "template");
    std::string name = id ? *id : required(root, "name");
    add_unique(library.templates, std::move(name), std::move(root));
  }
}

void add_section(Library& library, XmlElement section) {
  const auto named = [&](Elements& elements, std::string_view key) {
    std::string name = required(section, key);
    // What stays on a piece is read as its parameters, and what stays on a style is copied to
    // elements, so the key must go. It is copied first, because taking it erases it.
    if (section.tag != "animation") take(section, key);
    add_unique(elements, std::move(name), std::move(section));
  };
  if (section.tag == "markup") {
    for (XmlElement& child : section.children) add_section(library, std::move(child));
  } else if (section.tag == "templates") {
    add_templates(library, std::move(section.children));
  } else if (section.tag == "nodes") {
    library.groups[required(section, "in")].sources.push_back(section);
  } else if (section.tag == "piece") {
    if (section.children.size() != 1) section.fail("a piece has exactly one root element");
    named(library.pieces, "tag");
  } else if (section.tag == "style") {
    named(library.styles, "name");
  } else if (section.tag == "animation") {
    named(library.animations, "name");
  } else if (section.tag == "color") {
    // A later color replaces an earlier one of the same name, whereas a second piece, template,
    // style or animation fails.
    library.colors[required(section, "name")] = required(section, "value");
  } else {
    section.fail(fmt::format("unknown tag <{}>", section.tag));
  }
}

Library read_library() {
  std::vector<std::filesystem::path> files = {assets_dir() / "theme.xml"};
  for (const auto& entry : std::filesystem::directory_iterator(assets_dir())) {
    const std::string folder = entry.path().filename();
    if (!entry.is_directory() || folder == "art" || folder == "sound" || folder == "scenes") continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(entry)) {
      if (file.path().extension() == ".xml") files.push_back(file);
    }
  }
  // Directory order is unspecified; sorting fixes the order in which groups grow and colors
  // override each other.
  std::ranges::sort(files);
  Library library;
  for (const auto& file : files) add_section(library, read_xml(file));
  return library;
}

Library& library() {
  // Loading must not call library() itself while the static is being built, so add_section works
  // on the library it is handed. If loading throws, the next call reads the files again.
  static Library instance = read_library();
  return instance;
}

template <class Map>
const typename Map::mapped_type* look_up(const Map& map, std::string_view name) {
  // A map keeps its entries in place, so the pointer survives later additions by add_markup.
  const auto entry = map.find(name);
  return entry == map.end() ? nullptr : &entry->second;
}

// Each slot gets its own copy of the children, and a piece without a slot drops them. Slots among
// the inserted children stay as they are.
void fill_slots(XmlElement& element, const std::vector<XmlElement>& children) {
  std::vector<XmlElement> filled;
  for (XmlElement& child : element.children) {
    if (child.tag == "children") {
      filled.insert(filled.end(), children.begin(), children.end());
    } else {
      fill_slots(filled.emplace_back(std::move(child)), children);
    }
  }
  element.children = std::move(filled);
}

// The use's attributes are the piece's parameters; those that are not go to its root element.
XmlElement apply_piece(const XmlElement& piece, XmlElement use) {
  Values values{{"text", use.text}};
  for (const auto& [parameter, fallback] : piece.attributes)
    values[parameter] = take(use, parameter).value_or(fallback);
  XmlElement root = piece.children.front();
  substitute(root, values);
  // Comes after substitute, so that braces in the use's own children are not filled with the
  // piece's parameters.
  fill_slots(root, use.children);
  for (auto& [name, value] : use.attributes) {
    const std::optional<std::string> own = take(root, name);
    // The root's own styles and scripts stay in front: "panel" and "red" make "panel red", where
    // red wins in apply_styles. Any other attribute of the use replaces the root's.
    const bool adds_up = own && (name == "style" || name == "script");
    root.attributes.emplace_back(name, adds_up ? *own + " " + value : std::move(value));
  }
  // Errors about the root now point at the use, not at the piece.
  root.file = use.file;
  root.line = use.line;
  return root;
}

// What the element says itself comes first, then its styles from last to first, then the style named as its tag.
void apply_styles(XmlElement& element) {
  std::vector<std::string> names = split(take(element, "style").value_or(""), ' ');
  std::erase(names, "");
  if (find_style(element.tag)) names.insert(names.begin(), element.tag);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const XmlElement* style = find_style(*name);
    if (!style) element.fail(fmt::format("unknown style \"{}\"", *name));
    for (const auto& attribute : style->attributes) {
      if (!element.find(attribute.first)) element.attributes.push_back(attribute);
    }
  }
}

void expand_into(XmlElement element, std::vector<XmlElement>& out, int depth) {
  if (depth > kDeepestNesting) element.fail("a piece or include contains itself");
  // An absent "if" keeps the element and an empty one drops it; any other text, even "0" or
  // "false", keeps it. For "unless", any text that is not empty drops the element.
  if (take(element, "if") == "" || !take(element, "unless").value_or("").empty()) return;
  const auto expand_all = [depth](std::vector<XmlElement> elements, std::vector<XmlElement>& into) {
    for (XmlElement& each : elements) expand_into(std::move(each), into, depth + 1);
  };
  if (element.tag == "repeat") return expand_all(unroll(element), out);
  if (element.tag == "include") {
    // A name that no section has filled gets an empty group here, and the include yields nothing.
    // The reference stays valid through nested includes, since map entries do not move.
    NodeGroup& group = library().groups[required(element, "nodes")];
    group.included = true;
    for (const XmlElement& source : group.sources) expand_all(source.children, out);
    return;
  }
  if (const XmlElement* piece = look_up(library().pieces, element.tag)) {
    // The result goes round again, because a piece's root may itself be a piece or a repeat, or
    // carry a condition.
    return expand_into(apply_piece(*piece, std::move(element)), out, depth + 1);
  }
  // An optional parameter that was not given leaves an empty attribute behind.
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
  // Must follow the removal of empty attributes, which would otherwise block the values of a
  // style.
  apply_styles(element);
  // The children are moved out first, because the results go into the same vector.
  expand_all(std::exchange(element.children, {}), element.children);
  out.push_back(std::move(element));
}

}  // namespace

std::vector<XmlElement> expand(const XmlElement& element) {
  std::vector<XmlElement> expanded;
  expand_into(element, expanded, 0);
  return expanded;
}

const XmlElement* find_template_markup(std::string_view name) { return look_up(library().templates, name); }

std::vector<std::string> template_names() {
  std::vector<std::string> names;
  for (const auto& [name, root] : library().templates) names.push_back(name);
  return names;
}

const XmlElement* find_style(std::string_view name) { return look_up(library().styles, name); }

const XmlElement* find_theme_animation(std::string_view name) { return look_up(library().animations, name); }

const std::string* find_theme_color(std::string_view name) { return look_up(library().colors, name); }

void check_all_nodes_included() {
  for (const auto& [name, group] : library().groups) {
    // An entry comes from a section, which adds a source, or from an include, which sets the flag,
    // so front() has an element here.
    if (!group.included) group.sources.front().fail(fmt::format("nothing includes the nodes in \"{}\"", name));
  }
}

void add_markup(XmlElement document) { add_section(library(), std::move(document)); }

}  // namespace engine
