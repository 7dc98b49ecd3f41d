#pragma once
// The lines the theme editor writes into every theme itself, whatever the
// teacher types: for the first three "theme" sections, the "complete"
// sections and the "?//theme" lines. Themes written by hand must hold the
// same, or reworking them with the editor changes them.
#include <string_view>

namespace zesta::theme_lines {

// The most pre-writing prompts the theme editor takes for a theme.
constexpr int editor_max_prompts = 10;

constexpr std::string_view topic_message =
    "Now it is time to start your paragraph. A sentence that introduces the topic of the "
    "paragraph is called a topic sentence. It generally comes at the beginning of the paragraph.";
constexpr std::string_view topic_message_help =
    "?The topic sentence tells what the paragraph is about.";
constexpr std::string_view topic_intro =
    "Here is an example of a sentence that could begin your paragraph about";
constexpr std::string_view topic_help =
    "?Your topic sentence should introduce the subject of your paragraph, %s.";
constexpr std::string_view conclusion_intro =
    "Here is an example of a sentence that could conclude a paragraph about";
constexpr std::string_view conclusion_help =
    "?Your concluding sentence should sum up the topic of your paragraph, %s.";
constexpr std::string_view first_complete =
    "Here is the beginning of another sentence that could conclude the paragraph.\\\\Complete "
    "the sentence.";
constexpr std::string_view first_complete_help =
    "?Add words to this incomplete sentence so that it can sum up the topic of your paragraph.";
constexpr std::string_view later_complete =
    "Here is the beginning of another sentence that could tell what your paragraph is "
    "about.\\\\Complete the sentence.";
constexpr std::string_view later_complete_help =
    "?Add words to this incomplete sentence so that it can introduce the topic of your "
    "paragraph.";
constexpr std::string_view topic_sample = "Sample topic sentence:\\\\";
constexpr std::string_view conclusion_sample = "Sample concluding sentence:\\\\";

}  // namespace zesta::theme_lines
