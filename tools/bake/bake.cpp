// salon-bake ART_DIR OUT_DIR: turns the SVG sheets under ART_DIR into one flat folder of PNGs.
// assets/README.md describes the sheets.

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The viewport that each sheet is drawn into. Its height also turns the pictures' upward y into
// the downward y of SVG.
constexpr RsvgRectangle CANVAS{0, 0, 768, 1024};

struct Picture {
    std::string file;
    std::string id;
    double x = 0, y = 0;  // centre on the game's canvas, y up
    int width = 0, height = 0;
    bool meant_empty = false;
};

// The hash covers the text with its includes in place, so a change in a shared part changes the
// hash of each sheet that uses it.
struct Sheet {
    fs::path path;
    std::string svg;  // with its includes in place
    std::string hash;
    std::vector<Picture> pictures;
};

// For each picture in the output folder, the hash of the sheet that it was baked from.
using Index = std::map<std::string, std::string>;

// Thrown while sheets are being read, this ends the whole run before anything is baked or removed.
// Thrown while baking, it costs only the one sheet, since the worker catches it.
[[noreturn]] void fail(const fs::path& sheet, const std::string& why) {
    throw std::runtime_error(sheet.string() + ": " + why);
}

// Includes are resolved here because librsvg won't look above a sheet's own folder. A file that
// is included twice comes in once, so parts can include the parts that they need.
void load_svg(pugi::xml_document& doc, const fs::path& path, std::set<fs::path>& seen) {
    if (const auto result = doc.load_file(path.c_str()); !result)
        fail(path, result.description() + (" at byte " + std::to_string(result.offset)));
    // The list of includes is complete before the tree is changed. Parts come in with their own
    // includes already resolved by the recursive call, so the copies need no second look.
    for (const auto& found : doc.select_nodes("//*[name()='xi:include']")) {
        const auto include = found.node();
        // The path is relative to the file that includes, and one canonical spelling lets seen
        // recognise a file that is reached by different routes.
        const auto other = fs::weakly_canonical(path.parent_path() / include.attribute("href").value());
        // A file is marked before it is loaded, so files that include each other don't recurse for
        // ever.
        if (seen.insert(other).second) {
            pugi::xml_document part;
            load_svg(part, other, seen);
            // Inserting each child before the include keeps their order. Only the children of the
            // part's root come in, not the root or its attributes.
            for (const auto& child : part.document_element()) include.parent().insert_copy_before(child, include);
        }
        include.parent().remove_child(include);
    }
}

Picture read_picture(pugi::xml_node element, const fs::path& sheet, std::size_t number) {
    // This changes the document: librsvg draws a picture by its id, so an element without one gets
    // it here, before the text is saved. The number differs for each picture in the sheet.
    if (!element.attribute("id")) element.append_attribute("id") = ("picture-" + std::to_string(number)).c_str();
    Picture picture{.file = element.attribute("data-file").value(),
                    .id = std::string("#") + element.attribute("id").value(),
                    .meant_empty = element.attribute("data-empty").as_bool()};
    // XML can't hold the control character 0x10, so sheets spell it as the four characters \x10,
    // which become the one byte here.
    if (const auto at = picture.file.find("\\x10"); at != std::string::npos) picture.file.replace(at, 4, "\x10");
    std::istringstream box(element.attribute("data-box").value());
    if (!(box >> picture.x >> picture.y >> picture.width >> picture.height) || picture.width < 1 || picture.height < 1)
        fail(sheet, picture.file + " needs data-box=\"x y width height\", with a whole width and height");
    return picture;
}

// A mistyped or doubled id would silently draw nothing, or the wrong thing.
void check_ids(const pugi::xml_document& doc, const fs::path& sheet) {
    std::set<std::string> ids;
    for (const auto& id : doc.select_nodes("//@id"))
        if (!ids.insert(id.attribute().value()).second)
            fail(sheet, std::string("two elements have the id ") + id.attribute().value());
    for (const auto& link : doc.select_nodes("//@href[starts-with(., '#')] | //@*[starts-with(., 'url(#')]")) {
        const std::string value = link.attribute().value();
        const auto start = value.find('#') + 1;
        // For "url(#a)" start is 5 and the bracket is at 6, so one character is taken, "a". For
        // "#a" there is no bracket, and the huge count makes substr() take all that is left.
        if (!ids.contains(value.substr(start, value.find(')') - start))) fail(sheet, "nothing answers to " + value);
    }
}

Sheet read_sheet(const fs::path& path) {
    pugi::xml_document doc;
    // The sheet itself counts as seen, so a part that includes it back adds nothing.
    std::set<fs::path> seen{fs::weakly_canonical(path)};
    load_svg(doc, path, seen);
    Sheet sheet;
    sheet.path = path;
    for (const auto& found : doc.select_nodes("//*[@data-file]"))
        sheet.pictures.push_back(read_picture(found.node(), path, sheet.pictures.size()));
    // This comes after the pictures have got their ids, so an id made up here that clashes with a
    // written one is found as well.
    if (!sheet.pictures.empty()) check_ids(doc, path);
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    sheet.svg = text.str();
    sheet.hash = std::to_string(std::hash<std::string>{}(sheet.svg));
    return sheet;
}

std::vector<Sheet> read_sheets(const fs::path& art) {
    std::vector<Sheet> sheets;
    std::map<std::string, fs::path> makers;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        // The output folder is flat, so two pictures with one file name would overwrite each
        // other. emplace() keeps the first maker, which the message then names.
        for (const auto& picture : sheets.emplace_back(read_sheet(entry.path())).pictures)
            if (const auto [first, fresh] = makers.emplace(picture.file, entry.path()); !fresh)
                fail(entry.path(), picture.file + " is also made by " + first->second.string());
    }
    return sheets;
}

void bake_picture(RsvgHandle* svg, const Sheet& sheet, const Picture& picture, const fs::path& out) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    // Moves the picture's centre to the middle of the surface. With x 100, y 924, width 40 and
    // height 20, the centre is 100 from the top; the shift is 20 - 100 = -80 and 10 - 100 = -90,
    // so it lands on 20, 10.
    cairo_translate(pen.get(), picture.width / 2.0 - picture.x, picture.height / 2.0 - (CANVAS.height - picture.y));
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(svg, pen.get(), picture.id.c_str(), &CANVAS, &error))
        fail(sheet.path, picture.file + ": " + error->message);

    // Cairo may still hold back drawing, so it has to be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    const std::span bytes(cairo_image_surface_get_data(surface.get()),
                          static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) * picture.height);
    // A new surface starts as all zeros, so bytes that are still all zero mean that nothing was
    // drawn.
    if (!picture.meant_empty && std::ranges::all_of(bytes, [](auto byte) { return byte == 0; }))
        fail(sheet.path, picture.file + " came out empty");
    if (cairo_surface_write_to_png(surface.get(), (out / picture.file).c_str()) != CAIRO_STATUS_SUCCESS)
        fail(sheet.path, "can't write " + picture.file);
}

void bake_sheet(const Sheet& sheet, const fs::path& out) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sheet.svg.data()), sheet.svg.size(), &error),
        g_object_unref);
    if (!svg) fail(sheet.path, error->message);
    // The sheet is parsed once for all its pictures. The first that fails ends the sheet, though
    // the PNGs written before it stay.
    for (const auto& picture : sheet.pictures) bake_picture(svg.get(), sheet, picture, out);
}

Index read_index(const fs::path& path) {
    Index index;
    std::ifstream in(path);
    // Each line is a hash, a tab and a file name. Without an index file the result is empty, so
    // every sheet that has pictures is baked.
    for (std::string hash, file; std::getline(in, hash, '\t') && std::getline(in, file);) index[file] = hash;
    return index;
}

// Bakes the sheets that changed, on every core. Returns what went wrong with each sheet, if anything.
std::vector<std::string> bake_changed(const std::vector<Sheet>& sheets, const Index& before, const fs::path& out) {
    // One picture that is missing, or was baked from another hash, sends the whole sheet to be
    // baked again. A sheet without pictures counts as baked.
    const auto is_baked = [&](const Sheet& sheet) {
        return std::ranges::all_of(sheet.pictures, [&](const Picture& picture) {
            const auto entry = before.find(picture.file);
            return entry != before.end() && entry->second == sheet.hash && fs::exists(out / picture.file);
        });
    };
    std::vector<std::string> errors(sheets.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next unclaimed index, so no two share a sheet or a slot in errors,
        // and no lock is needed.
        for (auto i = next++; i < sheets.size(); i = next++) {
            try {
                if (!is_baked(sheets[i])) bake_sheet(sheets[i], out);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the program, so it is
                // kept as text for the caller.
                errors[i] = error.what();
            }
        }
    };
    // hardware_concurrency() may answer 0, hence the minimum of one.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    return errors;
}

bool bake(const fs::path& art, const fs::path& out) {
    fs::create_directories(out);
    const auto index_path = out / ".baked";
    const auto sheets = read_sheets(art);
    auto before = read_index(index_path);
    const auto errors = bake_changed(sheets, before, out);

    // Opening the file empties it, so the old index must have been read by now.
    std::ofstream index(index_path);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (!errors[i].empty()) std::cerr << errors[i] << '\n';
        for (const auto& picture : sheets[i].pictures) {
            // "failed" never equals a hash, which is a decimal number, so the next run tries the
            // sheet again.
            index << (errors[i].empty() ? sheets[i].hash : "failed") << '\t' << picture.file << '\n';
            before.erase(picture.file);
        }
    }
    // What is left in before was baked once but belongs to no sheet now. Pictures of failed sheets
    // were erased above, so their older files stay, as do files that the index never listed.
    for (const auto& [no_longer_drawn, hash] : before) fs::remove(out / no_longer_drawn);
    return std::ranges::all_of(errors, &std::string::empty);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: salon-bake ART_DIR OUT_DIR\n";
        return 2;
    }
    try {
        return bake(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
