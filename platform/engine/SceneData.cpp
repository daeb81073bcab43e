/*
 * Turns JSON scene and template files into game objects with configured components. Text is parsed
 * into a constant tree, which a Builder walks to create objects with unattached components; it
 * then fills in the fields and attaches the components last. A thread-local context, one per live
 * Builder, holds the file, object and component being read, so free functions can resolve
 * references and word log lines without extra parameters. A placed template gets a nested Builder
 * that hands its components to the outer one. A bad entry or field is reported and skipped or
 * defaulted, and reading goes on.
 */
#include "platform/engine/SceneData.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale::engine {
namespace {

using Json = nlohmann::json;

// What the reader is working on, for log lines and reference lookups.
struct ReadContext {
    std::string file;
    // Slash-joined names for log lines only; references are looked up in paths instead.
    std::string objectPath;
    std::string componentType;
    std::unordered_map<std::string, GameObject*> paths;  // from the file's root; first one wins
    // Components read but not attached yet, per object, in file order.
    std::unordered_map<GameObject*, std::vector<Component*>> unattached;
    bool quiet = false;    // trial reads report nothing
    bool holding = false;  // a first read holds its lines until it is known to stand
    // Finished lines rather than bare messages, so a held report keeps the object and component
    // that were current when it was made.
    std::vector<std::pair<LogLevel, std::string>> held;
    // The context that was current when this one began. The links form the chain that
    // PlaceTemplate walks to find a template nested in itself.
    ReadContext* previous = nullptr;
};

// Points into the innermost live Builder on this thread and is null when nothing is being read, so
// code that uses it must allow for null.
thread_local ReadContext* t_context = nullptr;

// Prefixes the text with what is being read, for instance: Scene data 'scenes/a.json', object
// 'Gate/Lock': text. The line is then dropped, held or written. The quiet flag is tested before
// holding, so a trial read inside a held one leaves no trace.
void Report(LogLevel level, std::string_view what) {
    ReadContext* c = t_context;
    if (!c) {
        Log::Write(level, "Scene data: " + std::string(what));
        return;
    }
    if (c->quiet) return;
    std::string line = "Scene data '" + c->file + "'";
    if (!c->objectPath.empty()) line += ", object '" + AsciiText::Printable(c->objectPath) + "'";
    if (!c->componentType.empty()) line += ", component '" + c->componentType + "'";
    line += ": ";
    line.append(what);
    if (c->holding) {
        c->held.emplace_back(level, std::move(line));
    } else {
        Log::Write(level, line);
    }
}

std::string KindName(const Json& v) { return v.type_name(); }

// All or nothing: [1, 2.5, 3] gives a vector, while [1, 2] or a list with a text in it gives
// nullopt, so a caller never sees a half-read value.
std::optional<Vector3> ReadVector(const Json& v) {
    if (!v.is_array() || v.size() != 3) return std::nullopt;
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        const Json& e = v[static_cast<std::size_t>(i)];
        if (!e.is_number()) return std::nullopt;
        const double d = e.get<double>();
        // Far beyond any level; also keeps the float conversion defined.
        if (!std::isfinite(d) || std::fabs(d) > 1e30) return std::nullopt;
        out[i] = static_cast<float>(d);
    }
    return out;
}

// Lists and nested fields are copied recursively, and a float inside one may
// land in an integer: both are bounded before nlohmann sees them.
constexpr int kMaxFieldDepth = 16;
enum class ValueProblem { None, TooDeep, TooBig };

// Returns the first problem met, depth first. The field's own value is at depth 0 and each list or
// object adds one: a number inside 16 nested lists is at depth 16 and passes, inside 17 it is
// TooDeep.
ValueProblem Inspect(const Json& v, int depth) {
    if (depth > kMaxFieldDepth) return ValueProblem::TooDeep;
    // The limit is 2 to the 31st, one above the largest signed 32-bit integer. 2147483647.5 passes
    // because it truncates into range; 2147483648.0 does not, and converting it to such an integer
    // would be undefined behaviour.
    if (v.is_number_float())
        return std::fabs(v.get<double>()) >= 2147483648.0 ? ValueProblem::TooBig : ValueProblem::None;
    if (v.is_array() || v.is_object()) {
        for (const Json& e : v) {
            if (const ValueProblem p = Inspect(e, depth + 1); p != ValueProblem::None) return p;
        }
    }
    return ValueProblem::None;
}

std::string SceneDataJoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// "props/crate" gives "crate"; a path without a slash comes back whole.
std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Builds one file's objects with their components unattached, gives the
// components their fields once the whole tree exists (so references can
// find anything in the file), then attaches them in file order: as with
// AddComponent<T>(settings), a component is configured before it is
// attached. The tree is dormant throughout, so no handler runs here.
class Builder {
public:
    // Makes this builder's context the current one and remembers the one it covers. Builders must
    // therefore end in the reverse order of their creation, which holding them as local variables
    // ensures.
    explicit Builder(const std::string& file) {
        context_.file = file;
        context_.previous = t_context;
        t_context = &context_;
    }
    ~Builder() { t_context = context_.previous; }
    // t_context holds the address of context_, so a copy would leave it pointing at the wrong
    // object.
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // `given` is the template's root (made by Instantiate); otherwise a new
    // object under `parent`.
    void BuildObject(const Json& entry, GameObject* given, Transform* parent, const std::string& parentPath,
                     int depth) {
        // Kept because objectPath is about to be overwritten; it is put back after the object is
        // built so the next report names the right parent.
        const std::string parentDisplay = context_.objectPath;
        // Tested before anything is created, so an entry that is too deep is dropped with its
        // whole subtree and the recursion stops here.
        if (depth > SceneData::kMaxDepth) {
            Report(LogLevel::Error, "objects nest deeper than " + std::to_string(SceneData::kMaxDepth) +
                                        " levels; the deeper ones are left out");
            return;
        }
        if (!entry.is_object()) {
            Report(LogLevel::Error,
                   "an object entry must be a JSON object, not " + KindName(entry) + "; it is left out");
            return;
        }
        const bool templateRoot = given != nullptr;
        std::string name = templateRoot ? given->Name() : "GameObject";
        bool badName = false;
        // A given root already carries its name, so the one in its file is not applied again.
        if (auto it = entry.find("name"); it != entry.end() && !templateRoot) {
            if (it->is_string()) {
                name = it->get<std::string>();
            } else {
                badName = true;
            }
        }
        // The key for references: parent path "Gate" and name "Lock" give "Gate/Lock". The log
        // path on the next line differs for a template's root, whose name appears in log lines but
        // is no part of the reference path.
        const std::string path = templateRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);
        context_.objectPath = templateRoot ? name : (parentDisplay.empty() ? name : parentDisplay + "/" + name);
        context_.componentType.clear();
        if (badName) Report(LogLevel::Error, "\"name\" must be a text; the object is called \"GameObject\"");

        // Handled before any object is created, because PlaceTemplate creates its own and also
        // reads this entry's properties, components and children. Falling through would build the
        // entry twice.
        if (auto it = entry.find("template"); it != entry.end()) {
            if (templateRoot) {
                Report(LogLevel::Error, "a template's root cannot place another template; \"template\" is ignored");
            } else {
                const bool named = entry.contains("name") && !badName;
                PlaceTemplate(entry, *it, named ? name : std::string(), parent, parentPath, parentDisplay, depth);
                context_.objectPath = parentDisplay;
                return;
            }
        }

        GameObject& object = templateRoot ? *given : GameObject::Create(name, parent);
        // emplace leaves an existing key alone. Of two siblings called "Lamp" both are built, but
        // a reference to that path finds the first.
        context_.paths.emplace(path, &object);
        ApplyProperties(entry, object, templateRoot);
        BuildContents(entry, object, path, depth);
        context_.objectPath = parentDisplay;
    }

    // Every component gets its fields, in file order, references resolved;
    // then every one is attached, in file order.
    void ConfigureAndAttach() {
        // Runs for the whole list before the first attach, so a component can refer to one that
        // stands later in the file.
        Configure();
        // The raw pointers are dropped before ownership passes to the objects; from here on a
        // component is found through its object.
        context_.unattached.clear();
        for (Pending& p : pending_) {
            if (p.object.IsDestroyed()) continue;  // only a dormant tree is read: cannot happen
            p.entry->attach(p.object, std::move(p.component));
        }
        pending_.clear();
    }

private:
    // A component that has been made but not attached, with what is needed to finish it later. The
    // builder owns it until attach takes it over.
    struct Pending {
        GameObject& object;
        std::unique_ptr<Component> component;
        const ComponentRegistry::Entry* entry;
        // Points into the parsed tree, which must stay alive until Configure has run. After that
        // it is no longer read, so a placed template's tree may go away while its components still
        // wait here.
        const Json* fields;
        std::string path;
        bool configured = false;  // a placed template's, by its own file
    };

    // Restores each component's object path and type name before reading its fields, because the
    // walk that created it has long moved on and reports would otherwise name the wrong place.
    void Configure() {
        for (Pending& p : pending_) {
            // Adopted components were configured against their own file's paths. Reading them
            // again here would look up their references in the wrong file, through a pointer to a
            // tree that may be gone.
            if (p.configured) continue;
            context_.objectPath = p.path;
            context_.componentType = p.entry->name;
            p.entry->configure(*p.component, *p.fields);
            p.configured = true;
        }
        context_.objectPath.clear();
        context_.componentType.clear();
    }

    // A placed template's components, configured by its own file, join this
    // file's in place, so every handler runs in the order the file reads.
    void Adopt(Builder& placed) {
        for (Pending& p : placed.pending_) {
            // Moving the unique_ptr on the next line does not move the component itself, so this
            // pointer stays valid. It lets references in the outer file find the template's
            // components before they are attached.
            context_.unattached[&p.object].push_back(p.component.get());
            pending_.push_back(std::move(p));
        }
        placed.pending_.clear();
    }

    // An entry naming a template is a copy of that template's tree built in
    // place: the template's own file builds it (its references stay inside
    // it), then the entry's name, placement, components and children go on
    // top. Its objects can be referenced from this file through the entry.
    void PlaceTemplate(const Json& entry, const Json& value, const std::string& givenName, Transform* parent,
                       const std::string& parentPath, const std::string& parentDisplay, int depth) {
        if (!value.is_string() || !Resources::IsValidPath(value.get<std::string>())) {
            Report(LogLevel::Error,
                   "\"template\" must be a template path (" +
                       AsciiText::Printable(value.is_string() ? value.get<std::string>() : KindName(value)) +
                       "); the object is left out");
            return;
        }
        const std::string& templatePath = value.get_ref<const std::string&>();
        context_.objectPath = SceneDataJoinPath(parentDisplay, givenName.empty() ? LastPart(templatePath) : givenName);
        const std::string file = "templates/" + templatePath + ".json";
        // Walks from this file out through each file that is placing it. If template A places B
        // and B places A, the walk from B reaches A's context and stops. The depth limit would not
        // catch this, since each placed template starts again at depth 1.
        for (const ReadContext* c = &context_; c != nullptr; c = c->previous) {
            if (c->file == file) {
                Report(LogLevel::Error, "the template '" + AsciiText::Printable(templatePath) +
                                            "' would place itself inside its own copy; the object is left out");
                return;
            }
        }
        const std::shared_ptr<const SceneData> data = SceneData::LoadTemplate(templatePath);
        if (!data) {
            Report(LogLevel::Error,
                   "no template at '" + AsciiText::Printable(templatePath) + "'; the object is left out");
            return;
        }
        // Used for the name, placement and active flag. Its build function is not called, because
        // that would attach the template's components at once, ahead of components earlier in this
        // file that are still waiting.
        const Template made = SceneData::MakeTemplate(data, templatePath);
        const std::string name = givenName.empty() ? made.name : givenName;
        const std::string path = SceneDataJoinPath(parentPath, name);
        context_.objectPath = SceneDataJoinPath(parentDisplay, name);
        GameObject& object = GameObject::Create(name, parent);
        // The template's own placement goes on first, so a position or rotation in the entry
        // replaces it in ApplyProperties below, and one the entry leaves out keeps the template's
        // value.
        object.GetTransform().SetLocalPosition(made.position);
        object.GetTransform().SetLocalRotation(made.rotation);
        if (!made.active) object.SetActive(false);
        {
            // While this builder lives, its context is the current one, so reports name the
            // template's file and references use its paths. The enclosing braces end it before the
            // entry's own keys are read, which belong to the outer file.
            Builder placed(data->File());
            placed.BuildObject(data->Tree(), &object, nullptr, "", 1);
            // Must run before Adopt and inside this block: references in the template have to
            // resolve while its own context is current.
            placed.Configure();
            Adopt(placed);
        }
        // Registers the copied tree before the entry's extra children are built, so if an extra
        // child repeats a name used in the template, references find the template's object.
        RememberPaths(object, path);
        ApplyProperties(entry, object, false);
        // The entry's own components queue up behind the adopted ones, so those of the template
        // are attached first.
        BuildContents(entry, object, path, depth);
    }

    // Walks the finished tree under the entry's path: a template child "Flame" placed at
    // "Hall/Lamp" becomes reachable as "Hall/Lamp/Flame".
    void RememberPaths(GameObject& object, const std::string& path) {
        context_.paths.emplace(path, &object);
        Transform& t = object.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            GameObject& child = t.GetChild(i)->GetGameObject();
            RememberPaths(child, path + "/" + child.Name());
        }
    }

    // Serves both new objects and template roots. A value of the wrong kind is reported and its
    // key skipped, so the remaining keys still apply.
    void ApplyProperties(const Json& entry, GameObject& object, bool templateRoot) {
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" || key == "components" || key == "children" || key == "template") continue;
            if (key == "active") {
                if (!value.is_boolean()) {
                    Report(LogLevel::Error, "\"active\" must be true or false; the object stays active");
                } else if (!templateRoot && !value.get<bool>()) {
                    object.SetActive(false);  // dormant anyway: no handler runs here
                }
            } else if (key == "layer") {
                const int layer = value.is_string() ? LayerMask::LayerFromName(value.get<std::string>()) : -1;
                if (layer < 0) {
                    Report(LogLevel::Error,
                           "\"layer\" must name a known layer (" +
                               AsciiText::Printable(value.is_string() ? value.get<std::string>() : KindName(value)) +
                               "); the object stays on layer 0");
                } else {
                    object.SetLayer(layer);
                }
            } else if (key == "tag") {
                if (value.is_string()) {
                    object.SetTag(value.get<std::string>());
                } else {
                    Report(LogLevel::Error, "\"tag\" must be a text; the object stays untagged");
                }
            } else if (key == "position" || key == "rotation" || key == "scale") {
                const auto v = ReadVector(value);
                if (!v) {
                    Report(LogLevel::Error,
                           "\"" + key + "\" must be a list of three finite numbers; the default is kept");
                    continue;
                }
                Transform& t = object.GetTransform();
                // Scale is set even on a template's root, since MakeTemplate carries over position
                // and rotation but not scale.
                if (key == "scale") {
                    t.SetLocalScale(*v);
                } else if (templateRoot) {
                    // Instantiate places the root.
                } else if (key == "position") {
                    t.SetLocalPosition(*v);
                } else {
                    t.SetLocalRotation(Euler(*v));
                }
            } else {
                Report(LogLevel::Warning, "unknown key \"" + AsciiText::Printable(key) + "\" is ignored");
            }
        }
    }

    // Queues the object's own components before those of its children, and this order becomes the
    // order of attachment: a parent with X and Y and a child with Z gives X, Y, Z.
    void BuildContents(const Json& entry, GameObject& object, const std::string& path, int depth) {
        // Arrays keep file order (object keys do not).
        if (auto it = entry.find("components"); it != entry.end()) {
            if (!it->is_array()) {
                Report(LogLevel::Error, "\"components\" must be a list; the object has none");
            } else {
                for (const Json& c : *it) AddComponent(object, c);
            }
        }
        if (auto it = entry.find("children"); it != entry.end()) {
            if (!it->is_array()) {
                Report(LogLevel::Error, "\"children\" must be a list; the object has none");
            } else {
                // Each child starts again from this object's log path, whatever the one before it
                // left behind.
                const std::string display = context_.objectPath;
                for (const Json& child : *it) {
                    context_.objectPath = display;
                    BuildObject(child, nullptr, &object.GetTransform(), path, depth + 1);
                }
                context_.objectPath = display;
            }
        }
    }

    void AddComponent(GameObject& object, const Json& c) {
        context_.componentType.clear();
        if (!c.is_object()) {
            Report(LogLevel::Error, "a component entry must be a JSON object; it is left out");
            return;
        }
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            Report(LogLevel::Error, "a component entry needs a \"type\" text; it is left out");
            return;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
        if (!entry) {
            Report(LogLevel::Error, "unknown component type '" + AsciiText::Printable(typeName) + "'; it is left out");
            return;
        }
        std::unique_ptr<Component> made = entry->make();
        // Recorded before the unique_ptr is moved into the list below, as made is empty
        // afterwards.
        context_.unattached[&object].push_back(made.get());
        // Stores the address of the JSON entry, not a copy, and the present log path, which
        // Configure needs once the walk has moved on.
        pending_.push_back({object, std::move(made), entry, &c, context_.objectPath});
    }

    ReadContext context_;
    std::vector<Pending> pending_;
};

}  // namespace

// ---------------------------------------------------------------- fields

void SceneData::ReportBadValue(std::string_view what) { Report(LogLevel::Error, what); }

namespace detail {

// Looks the path up among the objects of the file being read. It gives full answers only once that
// file's tree is complete, which is why Configure runs after the walk. Apart from an explicit
// null, each failure is reported and yields a null pointer.
GameObject* ResolveReference(const nlohmann::json& value) {
    if (value.is_null()) return nullptr;  // left unset on purpose
    if (!t_context) {
        Log::Error("Scene data: references are only resolved while scene data is read");
        return nullptr;
    }
    if (!value.is_string()) {
        Report(LogLevel::Error, "a reference must be a path text, not " + KindName(value) + "; it is left empty");
        return nullptr;
    }
    const std::string& path = value.get_ref<const std::string&>();
    auto it = t_context->paths.find(path);
    if (it == t_context->paths.end()) {
        Report(LogLevel::Error,
               "no object at the path '" + AsciiText::Printable(path) + "'; the reference is left empty");
        return nullptr;
    }
    return it->second;
}

// Tries attached components first, then those still waiting in the current builder. During
// Configure the file's components are all in the second group, so without it references between
// them would find nothing. With several matches the first in order wins.
Component* FindReferencedComponent(GameObject& object, bool (*accepts)(Component*)) {
    for (const auto& c : object.Components()) {
        if (!c->IsRetired() && accepts(c.get())) return c.get();
    }
    if (!t_context) return nullptr;
    auto it = t_context->unattached.find(&object);
    if (it == t_context->unattached.end()) return nullptr;
    for (Component* c : it->second) {
        if (accepts(c)) return c;
    }
    return nullptr;
}

// Names the wanted type as scene files spell it; a type that is not registered has no such name,
// so the line says "such" instead.
void ReportMissingComponent(const nlohmann::json& value, std::type_index wanted) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(wanted);
    Report(LogLevel::Error,
           "the object at '" + AsciiText::Printable(value.is_string() ? value.get<std::string>() : "") + "' has no " +
               (entry ? "'" + entry->name + "'" : std::string("such")) + " component; the reference is left empty");
}

// Filters a component entry down to fields that can be handed on for conversion. The defaults act
// as the schema: a key missing there is unknown, and the kind of its default decides which number
// check applies.
nlohmann::json UsableFields(const nlohmann::json& fields, const nlohmann::json& defaults) {
    Json out = Json::object();
    if (!fields.is_object()) return out;
    for (const auto& [key, value] : fields.items()) {
        // This key picks the component and is not one of its fields.
        if (key == "type") continue;
        auto d = defaults.is_object() ? defaults.find(key) : defaults.end();
        if (!defaults.is_object() || d == defaults.end()) {
            Report(LogLevel::Warning, "unknown field \"" + AsciiText::Printable(key) + "\" is ignored");
            continue;
        }
        // A float into an integer field converts only when it fits.
        if (d->is_number_integer() && value.is_number_float()) {
            const double x = value.get<double>();
            const double low = d->is_number_unsigned() ? 0.0 : std::numeric_limits<std::int32_t>::min();
            // For a signed field 3.0 passes, while 3.5 is not whole and 3e9 exceeds 2147483647.
            // For an unsigned field the lower bound is 0, so -1.0 is refused too.
            if (!std::isfinite(x) || x != std::trunc(x) || x < low || x > std::numeric_limits<std::int32_t>::max()) {
                Report(LogLevel::Error, "field \"" + AsciiText::Printable(key) +
                                            "\" must be a whole number in range; it keeps its default");
                continue;
            }
        }
        if (value.is_array() || value.is_object()) {
            const ValueProblem p = Inspect(value, 0);
            if (p != ValueProblem::None) {
                Report(LogLevel::Error,
                       "field \"" + AsciiText::Printable(key) + "\" " +
                           (p == ValueProblem::TooDeep ? "nests too deep" : "holds a number out of range") +
                           "; it keeps its default");
                continue;
            }
        }
        out[key] = value;
    }
    return out;
}

// Tries the fields together first and, if that fails, one by one, so a single bad field does not
// cost the component its good ones. The callback returns false when it cannot read what it was
// given, and gets last = false just for the single-field trials.
void ReadFields(const nlohmann::json& fields, const std::function<bool(const nlohmann::json&, bool last)>& read) {
    ReadContext* c = t_context;
    if (!c) {
        if (!read(fields, true)) Log::Error("Scene data: fields of the wrong kind; defaults kept");
        return;
    }
    // Usually everything reads at once; only then do its lines count.
    const bool wasHolding = c->holding;
    c->holding = true;
    // Reads can nest, so held may already contain an outer read's lines. With two there and three
    // added by this read, mark is 2: the last three are taken out and the first two stay.
    const std::size_t mark = c->held.size();
    const bool whole = read(fields, true);
    c->holding = wasHolding;
    std::vector<std::pair<LogLevel, std::string>> lines(c->held.begin() + static_cast<std::ptrdiff_t>(mark),
                                                        c->held.end());
    c->held.resize(mark);
    // On failure the lines are discarded, because the second pass reads the good fields again and
    // would report the same things twice.
    if (whole) {
        for (auto& [level, line] : lines) {
            // An outer read is still undecided, so the lines join its own and share its fate.
            if (c->holding) {
                c->held.emplace_back(level, std::move(line));
            } else {
                Log::Write(level, line);
            }
        }
        return;
    }
    // Find the fields nlohmann refuses, one at a time, and read the rest.
    Json kept = Json::object();
    // If "speed" is refused and "range" is accepted, "speed" is reported and kept ends up holding
    // "range" alone.
    for (const auto& [key, value] : fields.items()) {
        Json one = Json::object();
        one[key] = value;
        const bool wasQuiet = c->quiet;
        // A trial only asks whether the field can be read; what the field has to report comes out
        // in the final read of kept.
        c->quiet = true;
        const bool ok = read(one, false);
        c->quiet = wasQuiet;
        if (ok) {
            kept[key] = value;
        } else {
            Report(LogLevel::Error, "field \"" + AsciiText::Printable(key) + "\" has the wrong kind (" +
                                        KindName(value) + "); it keeps its default");
        }
    }
    // Fields that pass singly are read together once more, this time with reports on, since the
    // trials were not meant to count.
    if (!read(kept, true)) Report(LogLevel::Error, "the fields could not be read; defaults kept");
}

void ReportNoSettings(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    for (const auto& item : fields.items()) {
        if (item.key() != "type") {
            Report(LogLevel::Warning, "unknown field \"" + AsciiText::Printable(item.key()) + "\" is ignored");
        }
    }
}

}  // namespace detail

void ReportDataError(std::string_view what) { Report(LogLevel::Error, what); }

// Called by nlohmann for a TemplateRef field. It reports a bad value instead of throwing, so the
// component's other fields are still read in the same pass. The path is cleared first, so null or
// a bad value leaves the reference empty even if it had a default.
void from_json(const nlohmann::json& j, TemplateRef& ref) {
    ref.path.clear();
    if (j.is_null()) return;
    if (!j.is_string()) {
        Report(LogLevel::Error, "a template reference must be a path text, not " + KindName(j) + "; it is left empty");
        return;
    }
    const std::string& path = j.get_ref<const std::string&>();
    if (!Resources::IsValidPath(path)) {
        Report(LogLevel::Error, "'" + AsciiText::Printable(path) + "' is not a valid template path; it is left empty");
        return;
    }
    ref.path = path;
}

// ---------------------------------------------------------------- files

std::shared_ptr<const SceneData> SceneData::Parse(std::string_view text, std::string file, Kind kind) {
    Json root;
    try {
        // Throws on malformed text; the handler turns that into a log line and a null result, so
        // callers need only test for null.
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Error("Scene data '" + file + "': not valid JSON (" + AsciiText::Printable(e.what()) +
                   "); nothing is built");
        return nullptr;
    }
    if (!root.is_object()) {
        Log::Error("Scene data '" + file + "': the file must hold a JSON object; nothing is built");
        return nullptr;
    }
    return std::make_shared<const SceneData>(std::move(file), kind, std::move(root));
}

std::shared_ptr<const SceneData> SceneData::LoadScene(std::string_view sceneName) {
    const std::string file = "scenes/" + std::string(sceneName) + ".json";
    // The scene name becomes part of a file path, so the whole path is checked before anything is
    // opened.
    if (!Resources::IsValidPath(file)) {
        Log::Error("Scene data: refused the scene name '" + AsciiText::Printable(sceneName) + "'");
        return nullptr;
    }
    const auto text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Scene data '" + file + "': the file is missing or unreadable; the scene is empty");
        return nullptr;
    }
    return Parse(*text, file, Kind::Scene);
}

std::shared_ptr<const SceneData> SceneData::LoadTemplate(std::string_view templatePath) {
    const std::string file = "templates/" + std::string(templatePath) + ".json";
    // Both forms must be valid: the path as given, and the file name built from it.
    if (!Resources::IsValidPath(templatePath) || !Resources::IsValidPath(file)) {
        Log::Error("Scene data: refused the template path '" + AsciiText::Printable(templatePath) + "'");
        return nullptr;
    }
    // Returns null without a log line, leaving it to the caller to decide whether that matters;
    // PlaceTemplate, for one, reports it.
    if (!Resources::Resolve(file)) return nullptr;  // an unknown path is no error
    const auto text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Scene data '" + file + "': the file is unreadable");
        return nullptr;
    }
    return Parse(*text, file, Kind::Template);
}

// Reads just the root's name, active flag and placement, so an object can be created and placed
// before its tree is built. Without a usable "name" the last part of the path serves, and with
// null data that name is all that gets set.
Template SceneData::MakeTemplate(std::shared_ptr<const SceneData> data, std::string_view path) {
    Template t;
    t.name = LastPart(path);
    if (!data) return t;
    const Json& root = data->root_;
    if (auto it = root.find("name"); it != root.end() && it->is_string()) t.name = it->get<std::string>();
    if (auto it = root.find("active"); it != root.end() && it->is_boolean()) t.active = it->get<bool>();
    // A malformed placement is reported when the tree is built; here it stays at the default.
    if (auto it = root.find("position"); it != root.end()) {
        if (const auto v = ReadVector(*it)) t.position = *v;
    }
    if (auto it = root.find("rotation"); it != root.end()) {
        if (const auto v = ReadVector(*it)) t.rotation = Euler(*v);
    }
    // The lambda holds a shared_ptr, so the parsed tree lives as long as the template does and the
    // builder's pointers into it stay valid during a build.
    t.build = [data](GameObject& object) { data->BuildInto(object); };
    return t;
}

void SceneData::BuildScene() const {
    if (!SceneManager::ActiveScene().IsBuilding()) {
        // Outside a scene switch the objects would wake before their fields arrive.
        Log::Error("Scene data '" + file_ + "': scenes are built only by the scene switch");
        return;
    }
    // Created before the checks below, so that their reports carry the file's name.
    Builder builder(file_);
    auto it = root_.find("objects");
    if (it == root_.end()) {
        Report(LogLevel::Warning, "no \"objects\" list; the scene is empty");
    } else if (!it->is_array()) {
        Report(LogLevel::Error, "\"objects\" must be a list; the scene is empty");
    } else {
        for (const Json& entry : *it) builder.BuildObject(entry, nullptr, nullptr, "", 1);
    }
    // Comes after the loop over all entries, so an object may refer to another that stands later
    // in the list.
    builder.ConfigureAndAttach();
}

// Builds onto an object the caller has already created, and attaches components before returning.
// PlaceTemplate does the same walk itself but keeps the components back.
void SceneData::BuildInto(GameObject& root) const {
    Builder builder(file_);
    builder.BuildObject(root_, &root, nullptr, "", 1);
    builder.ConfigureAndAttach();
}

}  // namespace tarnvale::engine
