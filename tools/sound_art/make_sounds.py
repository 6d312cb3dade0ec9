#!/usr/bin/env python3
"""Makes the game's sound banks: every sound a feature of the game names, synthesised here (no
recording is downloaded or shipped from elsewhere), written as a short 16-bit mono WAV file into
assets/sounds/<bank>/<sound>.wav, and the banks' table assets/sounds/GameAudio.json.

The table is the game's audio data: "audioListDictionary" maps each bank name to its sound
dictionary, whose "soundDictionary" maps a sound name to its event reference (a 16-byte id,
written as the middleware writes it); "eventFiles" maps each event reference to its sound file,
relative to the table. Both dictionaries are stored as the two parallel lists "keyData" and
"valueData". An event's id is the MD5 digest of "<bank>/<sound>", so a sound keeps its id when
the banks are made again.

Each sound has a look of its own: its kind (a click, a chime, a sweep, a knock, a burst of noise
or a music loop) comes from its name, and its pitch and timbre from the name's digest. The files
are committed; run this again only when the list below changes:

    python3 tools/sound_art/make_sounds.py assets/sounds
"""
import hashlib
import json
import math
import os
import random
import struct
import sys
import wave

RATE = 22050

# The banks and the sounds the game's features play from them.
BANKS = {
    "GamePlaySounds": [
        "Swap", "SuccessSwap", "CancelSwap", "BadSwap", "CollectGoal", "CollectorGulp", "GoalComplete",
        "MergeForPowerUp", "SeekingMissleLand", "MoldCreate", "DiscoBallExplode", "DiscoBallElectricity",
        "DiscoDisco", "BoardSwipeSound", "CrownArrivalSound", "BlindRoll", "BlindGone", "Charge", "ChildOff",
        "Crack", "JarCrack", "JarOpen", "PlatePop", "PlatesGone", "SacksGone", "Smash", "Open", "ShellOpen",
        "Close", "Closed", "Throw",
    ],
    "InOutSounds": [
        "coinSound", "starSound", "lifeSound", "boosterSound", "inoutSpawnSound", "chestOpenSound",
        "MapButtonInoutPop", "MapButtonInoutTouch", "MapButtonInoutJump",
    ],
    "UISounds": [
        "buttonSound", "click", "notice", "boom", "multiplierArrowTick", "mapSliderSlideSound", "cameraSound",
        "tapeStickSound", "adLoop",
    ],
    "WinScreenSounds": ["Win", "WellDoneScreen", "PowerUpSpawn", "MovesParticle"],
    "PlayOnSounds": ["PlayOnOpen", "PlayOnClose", "TapToSeeBoardOpen", "TapToSeeBoardClose"],
    "ConceptSounds": ["conceptCharacterAppearSound"],
    "BackgroundSounds": ["mapBackgroundDefaultMusic", "gamePlayBackgroundMusic"],
    "BattlePassSounds": [
        "HomeItemInOutBarLoad", "BattlePassPurchase", "BattlePassInfo", "StepDonusum", "InOutAndTick",
    ],
    "PiggyBankSounds": ["Break", "ProgressFull", "CoinIntoPiggy", "Swoosh", "PadlockUnlock", "Info"],
    "WinStreakSounds": [
        "WinStreakAmbiance", "CameraMovesDown", "CharacterRise", "WinStreakCharacterLanding", "WinStreakLoseLife",
        "WinStreakClaim", "WinStreakInfoPopup",
    ],
    "EndlessTreasureSounds": ["PadlockWobble", "PadlockUnlock", "x3Blind", "x6LeavesScatter", "InOutAndTick"],
    "Challenge7Level1DSounds": [
        "C7L1D_MainPlayerJumpNext", "C7L1D_OtherPlayersJumpNext", "C7L1D_PlayerLand", "C7L1D_JumpFail",
        "C7L1D_WaterSplash", "C7L1D_PlayersAndPlatformSink", "C7L1D_PlayerAvatarCountPop", "C7L1D_WinStinger",
        "C7L1D_WinCoinReward",
    ],
}

KIND_WORDS = [
    ("music", ("Music",)),
    ("loop", ("Loop", "WellDone")),
    ("noise", ("Smash", "Crack", "Explode", "Gone", "boom", "Swipe", "Roll", "Electricity", "camera", "tape")),
    ("chime", ("coin", "star", "life", "booster", "Goal", "Win", "notice", "Complete", "Appear", "Gulp", "Arrival")),
    ("sweep", ("Swap", "Slide", "Open", "Close", "Throw", "Spawn", "Merge", "Pop", "Particle", "Charge")),
]


def event_id(bank, sound):
    digest = hashlib.md5(f"{bank}/{sound}".encode()).digest()
    h = digest.hex()
    return f"{h[0:8]}-{h[8:12]}-{h[12:16]}-{h[16:20]}-{h[20:32]}"


def kind_of(sound):
    for kind, words in KIND_WORDS:
        if any(word in sound for word in words):
            return kind
    return "click"


def envelope(i, n, attack, release):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def tone(freq, seconds, harmonics, attack=0.005, release=0.05, glide=1.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (glide ** (i / max(1, n)))
        phase += 2 * math.pi * f / RATE
        v = sum(weight * math.sin(phase * (k + 1)) for k, weight in enumerate(harmonics))
        out.append(v * envelope(i, n, attack, release))
    return out


def noise(seconds, seed, brightness):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        last = last + brightness * (rng.uniform(-1, 1) - last)
        decay = math.exp(-4.0 * i / n)
        out.append(last * decay * envelope(i, n, 0.002, 0.02))
    return out


def music(seed, seconds):
    rng = random.Random(seed)
    root = rng.choice([196.0, 220.0, 246.9, 261.6])
    steps = [0, 4, 7, 12, 7, 4, 0, 5, 9, 12, 9, 5]
    beat = seconds / len(steps)
    out = []
    for step in steps:
        note = tone(root * 2 ** (step / 12), beat, [0.5, 0.2, 0.1], attack=0.02, release=beat * 0.6)
        out.extend(note)
    return out


def synthesise(bank, sound):
    digest = hashlib.md5(f"{bank}/{sound}".encode()).digest()
    pitch = 300 + (digest[0] | digest[1] << 8) % 900
    colour = [1.0, digest[2] / 512, digest[3] / 768, digest[4] / 1024]
    seed = int.from_bytes(digest[:4], "little")
    kind = kind_of(sound)
    if kind == "music":
        return music(seed, 4.8)
    if kind == "loop":
        return tone(pitch * 0.5, 1.2, colour, attack=0.05, release=0.05)
    if kind == "noise":
        return noise(0.18 + digest[5] / 2550, seed, 0.2 + digest[6] / 400)
    if kind == "chime":
        first = tone(pitch, 0.09, colour, release=0.06)
        return first + tone(pitch * 1.5, 0.16, colour, release=0.12)
    if kind == "sweep":
        up = digest[7] % 2 == 0
        return tone(pitch, 0.14, colour, glide=1.8 if up else 0.55)
    return tone(pitch * 1.6, 0.04, colour, attack=0.001, release=0.03)


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.6 * 32767 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale)) for s in samples))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    banks = {"keyData": [], "valueData": []}
    files = {"keyData": [], "valueData": []}
    for bank, sounds in BANKS.items():
        os.makedirs(os.path.join(folder, bank), exist_ok=True)
        dictionary = {"keyData": [], "valueData": []}
        for sound in sounds:
            reference = event_id(bank, sound)
            relative = f"{bank}/{sound}.wav"
            write_wav(os.path.join(folder, relative), synthesise(bank, sound))
            dictionary["keyData"].append(sound)
            dictionary["valueData"].append(reference)
            files["keyData"].append(reference)
            files["valueData"].append(relative)
        banks["keyData"].append(bank)
        banks["valueData"].append({"soundDictionary": dictionary})
    with open(os.path.join(folder, "GameAudio.json"), "w") as out:
        json.dump({"audioListDictionary": banks, "eventFiles": files}, out, indent=2)
        out.write("\n")
    print(f"{sum(len(s) for s in BANKS.values())} sounds in {len(BANKS)} banks written to {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
