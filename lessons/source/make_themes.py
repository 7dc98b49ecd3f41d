#!/usr/bin/env python3
"""Writes the demo lesson's theme files from the topic texts below.

    make_themes.py [KWPACK]

Each theme holds its lines in the order the lesson script PARAGRAF.LSN reads
them: the title and its help, the question and its help, the pre-writing
prompts and helps closed by an empty line, the three teaching messages, the
sentence to complete, the sample topic sentence, the body block (a prompt
pair for each pre-writing prompt and the general pair for the student's own
ideas) and the sample concluding sentence. The fixed lines are those the
theme editor writes itself, so that a teacher can rework these themes with
it. Plain themes get CR LF line ends. The theme in PACKED is the theme
editor's sample: its plain text is kept here as source, and with the path
of the kwpack tool it is also packed into the lesson folder.
"""

import os
import subprocess
import sys

from themes_data import THEMES

HERE = os.path.dirname(os.path.abspath(__file__))
LESSON = os.path.join(os.path.dirname(HERE), "demo")
PACKED = "animals.thm"

BS = "\\"  # a backslash ends a display line; two leave an empty one

TOPIC_MESSAGE = ("Now it is time to start your paragraph. A sentence that introduces the topic of"
                 " the paragraph is called a topic sentence. It generally comes at the beginning"
                 " of the paragraph.")
TOPIC_MESSAGE_HELP = "?The topic sentence tells what the paragraph is about."
TOPIC_INTRO = "Here is an example of a sentence that could begin your paragraph about "
TOPIC_HELP = "?Your topic sentence should introduce the subject of your paragraph, %s."
CONCLUSION_INTRO = "Here is an example of a sentence that could conclude a paragraph about "
CONCLUSION_HELP = "?Your concluding sentence should sum up the topic of your paragraph, %s."
COMPLETE_MESSAGE = ("Here is the beginning of another sentence that could conclude the paragraph."
                    + BS * 2 + "Complete the sentence.")
COMPLETE_HELP = ("?Add words to this incomplete sentence so that it can sum up the topic of your"
                 " paragraph.")
GENERAL_PAIR = ("Write a sentence about this idea. Tell your reader more about %s.",
                "?Look at the idea beside the pointer and write one whole sentence about it. Begin"
                " with a capital letter and end with a period.")


def theme_lines(t):
    lines = [t["title"], "?" + t["title_help"], t["question"], "?" + t["question_help"]]
    for prompt, help_text, _, _ in t["ideas"]:
        lines += [prompt, "?" + help_text]
    lines.append("")
    lines += [TOPIC_MESSAGE, TOPIC_MESSAGE_HELP]
    lines += [TOPIC_INTRO + t["about"] + "." + BS * 2 + t["topic_sentence"], TOPIC_HELP]
    lines += [CONCLUSION_INTRO + t["about"] + "." + BS * 2 + t["concluding_sentence"],
              CONCLUSION_HELP]
    lines += [COMPLETE_MESSAGE, t["complete"], COMPLETE_HELP]
    lines.append("Sample topic sentence:" + BS * 2 + t["topic_sentence"])
    lines.append("//body start")
    for _, _, write_prompt, write_help in t["ideas"]:
        lines += [write_prompt, "?" + write_help]
    lines += list(GENERAL_PAIR)
    lines.append("//body end")
    lines.append("Sample concluding sentence:" + BS * 2 + t["concluding_sentence"])
    return lines


def main():
    kwpack = sys.argv[1] if len(sys.argv) > 1 else None
    for name, t in THEMES.items():
        text = "\r\n".join(theme_lines(t)) + "\r\n"
        data = text.encode("ascii")
        if name == PACKED:
            source = os.path.join(HERE, name)
            with open(source, "wb") as out:
                out.write(data)
            if kwpack:
                subprocess.run([kwpack, "pack", source, os.path.join(LESSON, name)], check=True)
        else:
            with open(os.path.join(LESSON, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
