#include "EmojiSets.h"

#include <cstdio>

#include "EmojiRasterizer.h"

namespace pl::atlas {

const std::vector<char32_t>& AnimalCodepoints() {
    static const std::vector<char32_t> list = {
        0x1F436,  // dog
        0x1F431,  // cat
        0x1F430,  // rabbit
        0x1F98A,  // fox
        0x1F43B,  // bear
        0x1F43C,  // panda
        0x1F428,  // koala
        0x1F42F,  // tiger
        0x1F42E,  // cow
        0x1F437,  // pig
        0x1F438,  // frog
        0x1F435,  // monkey
        0x1F413,  // rooster
        0x1F427,  // penguin
        0x1F426,  // bird
        0x1F424,  // chick
        0x1F986,  // duck
        0x1F989,  // owl
        0x1F987,  // bat
        0x1F984,  // unicorn
        0x1F41D,  // bee
        0x1F41B,  // caterpillar
        0x1F98B,  // butterfly
        0x1F40C,  // snail
        0x1F41E,  // ladybird
        0x1F422,  // turtle
        0x1F996,  // dinosaur
        0x1F419,  // octopus
        0x1F980,  // crab
        0x1F420,  // tropical fish
        0x1F421,  // blowfish
        0x1F42C,  // dolphin
        0x1F988,  // shark
        0x1F993,  // zebra
        0x1F992,  // giraffe
        0x1F418,  // elephant
        0x1F99B,  // hippo
        0x1F42A,  // camel
        0x1F998,  // kangaroo
        0x1F994,  // hedgehog
        0x1F9A9,  // flamingo
        0x1F99C,  // parrot
        0x1F99A,  // peacock
        0x1F43F,  // chipmunk
        0x1F9A5,  // sloth
        0x1F9A8,  // skunk
        0x1F411,  // sheep
        0x1F9AD,  // seal
    };
    return list;
}

// Food only, 44 pictures. Look-alikes are left out: no tomato or peach beside the apple and
// the cherries, no green apple beside the pear, no cookie beside the doughnut and the pancakes.
const std::vector<char32_t>& FoodCodepoints() {
    static const std::vector<char32_t> list = {
        0x1F34E,  // apple
        0x1F34C,  // banana
        0x1F347,  // grapes
        0x1F349,  // watermelon
        0x1F353,  // strawberry
        0x1F352,  // cherries
        0x1F34D,  // pineapple
        0x1F95D,  // kiwi
        0x1F951,  // avocado
        0x1F955,  // carrot
        0x1F33D,  // corn
        0x1F346,  // aubergine
        0x1F966,  // broccoli
        0x1F35D,  // spaghetti
        0x1F9C0,  // cheese
        0x1F950,  // croissant
        0x1F354,  // burger
        0x1F355,  // pizza
        0x1F35F,  // fries
        0x1F37F,  // popcorn
        0x1F369,  // doughnut
        0x1F9C1,  // cupcake
        0x1F36D,  // lollipop
        0x1F366,  // ice cream
        0x1F373,  // fried egg
        0x1F363,  // sushi
        0x2615,   // coffee
        0x1F336,  // chilli
        0x1FAD0,  // blueberries
        0x1F34B,  // lemon
        0x1F34A,  // tangerine
        0x1F350,  // pear
        0x1F32D,  // hot dog
        0x1F32E,  // taco
        0x1F968,  // pretzel
        0x1F95E,  // pancakes
        0x1F359,  // rice ball
        0x1F370,  // shortcake
        0x1F36B,  // chocolate bar
        0x1F36F,  // honey pot
        0x1F95C,  // peanuts
        0x1F956,  // baguette
        0x1F953,  // bacon
        0x1F952,  // cucumber
    };
    return list;
}

bool BuildEmojiSet(const EmojiRasterizer& font, const std::string& set, const std::vector<char32_t>& codepoints,
                   std::vector<Sprite>& out, std::string* error) {
    for (size_t i = 0; i < codepoints.size(); ++i) {
        Image picture = font.Render(codepoints[i], pictureSize, pictureContent);
        if (picture.Empty()) {
            if (error) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codepoints[i]));
                *error = "the emoji font has no picture for " + std::string(hex) + " (" + set + ")";
            }
            return false;
        }
        out.push_back({set + "/" + std::to_string(i), std::move(picture)});
    }
    return true;
}

}  // namespace pl::atlas
