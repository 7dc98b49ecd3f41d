#pragma once
// The built-in picture tables: the character art of every picture a lesson
// needs, compiled in so that drawing them costs no disk access. The data of
// each entry is the same bytes a .DEF file holds, ended by its Ctrl-Z; the
// tables are generated at build time from the .DEF files in art/.
namespace zesta {

struct BuiltinPicture {
    const char* name;
    const unsigned char* data;
    unsigned size;
};

extern const BuiltinPicture writer_picture_table[];
extern const int writer_picture_count;
extern const BuiltinPicture theme_editor_picture_table[];
extern const int theme_editor_picture_count;

}  // namespace zesta
