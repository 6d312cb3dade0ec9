#!/usr/bin/env python3
"""Writes the shipped gameplay templates container and the first level set into assets/.

Boards are drawn as text, top row first: '.' a chip, '#' a hole the chips fall through,
' ' no slot, 'B' a box over nothing (one layer), 'D' a two-layer box, 'C' a chip under a cover,
'G' a chip over grass. The covers of one row that stand side by side are one run of blinds, with
its roller at the run's left end. Every top slot of a column gets a chip generator. A level may name further
marks of its own (the obstacles below); '_' is a slot left empty for the block over several
slots whose anchor stands in it or beside it, and the anchor is the lowest, leftmost slot of
the block's rectangle, so in the drawing it is the block's bottom-left mark.

A hole is a gap in the board: no slot stands there, and the slot above it (the nearest in its
column) gets the blocking type Hole, which lets what falls out of it pass the gap to the next
slot below. A ' ' gap stops falling chips instead.

A content goal asks for at most the pieces its board holds: nothing emits boxes, grass,
covers or the other obstacles, so a goal for more could never be completed. A block whose every
layer counts for its goal (Match12_22, BS_Match6_22, B_Blocker) holds as many goal items as its
level gives it layers (BS_Match6_22: one fewer while it still has its shell); a block with coloured
children holds one goal item per child, the shelled one's shell no item.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')


def dumps(record):
    return json.dumps(record, separators=(',', ':'))


def var(type_id, data):
    return {'additionalData': dumps(data), 'variableTypeID': type_id}


def content(ref, *variables):
    return {'referenceID': ref, 'variablesData': list(variables)}


def explosion(force=0.0, radius=0.0):
    return {'Force': force, 'Radius': radius}


def destroyable(effect, score, delay=0.0):
    return {'DestroyingEffectName': effect, 'ScoreReward': score, 'DestroyingDelay': delay}


def slot_content(cls, cid, body, short, rating=10, **extra):
    record = {'$type': cls, 'ID': cid, 'BodyPrefabName': body, 'ShortName': short, 'MiniIcon': short + 'Icon',
              'FlyingEffectPrefabName': 'FlyToGoal', 'DefaultRating': rating, 'MissionMultiplier': 2.0,
              'Color': {'r': 1.0, 'g': 1.0, 'b': 1.0, 'a': 1.0}}
    record.update(extra)
    return record


def lined(side, wave=0):
    return {'Side': side, 'WaveOffset': wave, 'ExplosionData': explosion(2.0, 2.0), 'ExtraWait': 0.2}


def bomb_hit(distance):
    return {'Distance': distance, 'DistanceType': 1, 'ExplosionData': explosion(3.0, 3.0)}


COMBINATIONS = [
    {'Bomb': 'Disco', 'CombinationType': 9, 'Count': 5},
    {'Bomb': 'Bomb', 'CombinationType': 7, 'Count': 5},
    {'Bomb': 'Propeller', 'CombinationType': 16, 'Count': 4},
    {'Bomb': 'RocketH', 'CombinationType': 5, 'Count': 4},
    {'Bomb': 'RocketV', 'CombinationType': 3, 'Count': 4},
]
MIXES = [
    {'FirstChip': 'Bomb', 'SecondChip': 'Bomb', 'Mix': 'BombBombMix'},
    {'FirstChip': 'RocketH', 'SecondChip': 'RocketV', 'Mix': 'LineExplosionMix'},
    {'FirstChip': 'RocketH', 'SecondChip': 'RocketH', 'Mix': 'LineExplosionMix'},
    {'FirstChip': 'RocketV', 'SecondChip': 'RocketV', 'Mix': 'LineExplosionMix'},
    {'FirstChip': 'Propeller', 'SecondChip': 'Propeller', 'Mix': 'JumpingMix'},
    {'FirstChip': 'Disco', 'SecondChip': 'Disco', 'Mix': 'DiscoDiscoMix'},
    {'FirstChip': 'Disco', 'SecondChip': 'Bomb', 'Mix': 'DiscoBombMix'},
    {'FirstChip': 'Disco', 'SecondChip': 'RocketH', 'Mix': 'DiscoRocketMix'},
    {'FirstChip': 'Disco', 'SecondChip': 'RocketV', 'Mix': 'DiscoRocketMix'},
    {'FirstChip': 'RocketH', 'SecondChip': 'Bomb', 'Mix': 'RocketBombMix'},
    {'FirstChip': 'RocketV', 'SecondChip': 'Bomb', 'Mix': 'RocketBombMix'},
    {'FirstChip': 'Propeller', 'SecondChip': 'Bomb', 'Mix': 'PropellerBoosterMix'},
    {'FirstChip': 'Propeller', 'SecondChip': 'RocketH', 'Mix': 'PropellerBoosterMix'},
    {'FirstChip': 'Propeller', 'SecondChip': 'RocketV', 'Mix': 'PropellerBoosterMix'},
    {'FirstChip': 'Disco', 'SecondChip': 'Propeller', 'Mix': 'DiscoPropellerMix'},
]


def layered(count, score=20, effect='BoxCrack'):
    return {'LayersCount': count, 'LayerScoreReward': score, 'Layer': 0, 'LayerDownEffectPrefabName': effect}


def block(cls, cid, rating, layers=None, score=30, effect='BoxBreak'):
    extra = {'BlockingType': 0, 'DestroyableData': destroyable(effect, score)}
    if layers is not None:
        extra['LayeredData'] = layered(layers)
    return slot_content(cls, cid, cid, cid, rating, **extra)


def chip_like(cls, cid, rating, layers=None, swappable=True):
    extra = {'IsSwapable': swappable, 'DestroyableData': destroyable('ChipBurst', 20, 0.1)}
    if layers is not None:
        extra['LayeredData'] = layered(layers, 10, 'ChipCrack')
    return slot_content(cls, cid, cid, cid, rating, **extra)


# The obstacles named after their kinds, each with its full stock of layers: a level gives a
# placed one fewer through its LayeredVariable. They follow the records above, so the levels that
# do not use them load the container as before.
OBSTACLES = [
    block('Match12_22Data', 'Match12_22', 40, 12),
    block('BS_Match6_22Data', 'BS_Match6_22', 40, 7),
    block('B_Match5_22Data', 'B_Match5_22', 40, 5),
    block('Match10_B5_33Data', 'Match10_B5_33', 60, 10),
    # The bubble plate: four plates of two layers, one on each of its cells.
    dict(block('S_Match2_22Data', 'S_Match2_22', 40, score=40, effect='BubblePop'),
         Plates=[{'Offset': {'_x': x, '_y': y}, 'Layers': 2} for x, y in ((0, 0), (1, 0), (0, 1), (1, 1))]),
    block('B_BlockerData', 'B_Blocker', 25, 3, effect='CageBreak'),
    chip_like('Match1Data', 'Match1', 15),
    chip_like('Match2Data', 'Match2', 20, 2),
    chip_like('BS_Match2Data', 'BS_Match2', 25, 2),
    chip_like('B_Match3Data', 'B_Match3', 25, 3),
    chip_like('C_Match3Data', 'C_Match3', 25, 3),
    # The roller at the fixed end of a run of covers: never hit, it goes with the run's last cover.
    slot_content('CoverFixedLookingData', 'CoverFixedLooking', 'CoverFixedLooking', 'CoverFixedLooking', 0,
                 DestroyableData=destroyable('', 0)),
    # The spreading and growing kinds, the group blocks and the chains, placed by the levels from
    # 19 on only.
    slot_content('SpreadData', 'Spread', 'Spread', 'Spread', 10, DestroyableData=destroyable('JellySplash', 10)),
    slot_content('InfectedData', 'Infected', 'Infected', 'Infected', 30, BlockingType=0,
                 DestroyableData=destroyable('VirusBurst', 40), Eating=explosion(1.0, 1.0)),
    block('GroupblockData', 'Groupblock', 30, 3, effect='SoilCrumble'),
    slot_content('Groupblock_DividedData', 'Groupblock_Divided', 'Groupblock_Divided', 'Groupblock_Divided', 30,
                 BlockingType=0, DestroyableData=destroyable('ShelfBreak', 30)),
    block('Groupblock_ConveyorData', 'Groupblock_Conveyor', 30, 3, effect='BeltCrack'),
    slot_content('RetractorSourceData', 'RetractorSource', 'RetractorSource', 'RetractorSource', 30, BlockingType=0,
                 DestroyableData=destroyable('ChainBreak', 30)),
    slot_content('RetractorData', 'Retractor', 'Retractor', 'Retractor', 20, BlockingType=0,
                 DestroyableData=destroyable('ChainBreak', 20)),
    slot_content('Single_RetractorSourceData', 'Single_RetractorSource', 'Single_RetractorSource',
                 'Single_RetractorSource', 30, BlockingType=0, DestroyableData=destroyable('ChainBreak', 30)),
    slot_content('Single_RetractorData', 'Single_Retractor', 'Single_Retractor', 'Single_Retractor', 20,
                 BlockingType=0, DestroyableData=destroyable('ChainBreak', 20)),
    slot_content('B_Single_RetractorSourceData', 'B_Single_RetractorSource', 'B_Single_RetractorSource',
                 'B_Single_RetractorSource', 30, BlockingType=0, DestroyableData=destroyable('ChainBreak', 30)),
    slot_content('B_Single_RetractorData', 'B_Single_Retractor', 'B_Single_Retractor', 'B_Single_Retractor', 20,
                 BlockingType=0, DestroyableData=destroyable('ChainBreak', 20)),
    slot_content('E_Collector_21Data', 'E_Collector_21', 'E_Collector_21', 'E_Collector_21', 40, BlockingType=0),
    slot_content('Cover_CollectorData', 'Cover_Collector', 'Cover_Collector', 'Cover_Collector', 30, BlockingType=0,
                 DestroyableData=destroyable('CurtainTear', 30)),
    slot_content('Cover_CollectorFixedPartData', 'Cover_CollectorFixedPart', 'CurtainFixedPart',
                 'Cover_CollectorFixedPart', 0, DestroyableData=destroyable('', 0)),
    chip_like('Chip_BlockerData', 'Chip_Blocker', 20, 2),
    chip_like('Match2_RegenData', 'Match2_Regen', 20, 3),
    chip_like('OpenCloseItemData', 'OpenCloseItem', 20),
    slot_content('P_Gen3_Match2Data', 'P_Gen3_Match2', 'P_Gen3_Match2', 'P_Gen3_Match2', 30, BlockingType=0,
                 DestroyableData=destroyable('BoxBreak', 30), NodeEffectPrefabName='ThrowTrail', EmitCount=2,
                 ChargeSize=3, EmitContentID='Match1'),
    slot_content('OverlayData', 'Overlay', 'Overlay', 'Overlay', 20, DestroyableData=destroyable('OverlayBreak', 20),
                 HitMask=-1),
    chip_like('LineCollectData', 'LineCollect', 30),
    slot_content('IngredientTargetData', 'Exit_LineCollect', 'Exit_LineCollect', 'Exit_LineCollect', 0),
    {'$type': 'ContentCollectionGoalForCollectorItemData', 'ID': 'ContentCollectionGoalForCollectorItem',
     'BodyPrefabName': 'NULL', 'FailReason': 'Pieces left to collect', 'CollectingEffectName': 'CollectSpark'},
    # The kinds the levels from 26 on place.
    slot_content('UnderCollect2Data', 'UnderCollect2', 'UnderCollect2', 'UnderCollect2', 20,
                 DestroyableData=destroyable('SheetGone', 20), LayeredData=layered(2, 10, 'SheetCrack')),
    slot_content('P_Gen3_ChipData', 'P_Gen3_Chip', 'P_Gen3_Chip', 'P_Gen3_Chip', 30, BlockingType=0,
                 DestroyableData=destroyable('BoxBreak', 30), NodeEffectPrefabName='ThrowTrail', EmitCount=2,
                 ChargeSize=3, EmitContentID='Match1'),
    slot_content('SlotTagData', 'SlotTag', 'NULL', 'SlotTag', 0),
    # The flower and sheet emitters of level 32, and the flower they lay under the pieces.
    chip_like('Genx_Undercollect1Data', 'Genx_Undercollect1', 20, 2),
    slot_content('Undercollect1Data', 'UnderCollect1', 'UnderCollect1', 'UnderCollect1', 15,
                 DestroyableData=destroyable('FlowerPick', 10)),
    block('Genx_Undercollect2_22Data', 'Genx_Undercollect2_22', 40, 2),
    # The sacks level 33 places: each gives out a goal item per hit and stays until its goal is full.
    block('M_CollectorData', 'M_Collector', 30, effect='SackBurst'),
    block('BMCollectorData', 'BMCollector', 35, effect='SackBurst'),
    block('PMCollectorData', 'PMCollector', 30, effect='SackBurst'),
    # The cannons level 27 places: one throwing the goal's pieces, one firing propellers where it
    # stands and one throwing two-layer pieces or row rockets.
    slot_content('CannonData', 'Cannon_B', 'Cannon_B', 'Cannon_B', 30, BlockingType=0,
                 DestroyableData=destroyable('BoxBreak', 30), NodeEffectPrefabName='ThrowTrail', EmitCount=2,
                 ChargeSize=3, EmitContentID='Match1'),
    slot_content('Cannon_PData', 'CannonBP', 'Cannon_P', 'CannonBP', 30, BlockingType=0,
                 DestroyableData=destroyable('BoxBreak', 30), NodeEffectPrefabName='ThrowTrail', EmitCount=1,
                 ChargeSize=3, EmitContentID='Propeller'),
    slot_content('Cannon_RData', 'CannonBR', 'Cannon_R', 'CannonBR', 30, BlockingType=0,
                 DestroyableData=destroyable('BoxBreak', 30), NodeEffectPrefabName='ThrowTrail', EmitCount=1,
                 ChargeSize=3, EmitContentID='Match2'),
    # The blocks with coloured children level 29 places: a board without bodies plays the children
    # each record lists, one per layer (the shelled box's shell is a layer more).
    dict(block('E_C_Match8_22Data', 'E_C_Match8_22', 40, 4, effect='DynamiteBlast'), ChildIDs=[0, 1, 2, 3]),
    dict(block('BS_C_Match4_22Data', 'BS_C_Match4_22', 40, 5, effect='ShellBreak'), ChildIDs=[1, 2, 3, 4]),
    dict(block('C_Match4_22Data', 'C_Match4_22', 40, 4, effect='ContainerClose'), ChildIDs=[0, 2, 3, 4]),
    dict(block('NG_C_Match4Data', 'NG_C_Match4', 25, 3), ChildIDs=[0, 1, 4]),
    # The kinds level 28 places: plain blocks over several cells, layered boxes and the invisible
    # marker that keeps throwers off a cell.
    block('BigSimpleBlockData', 'BigSimpleBlock', 30),
    block('CustomBigSimpleBlockData', 'CustomBigSimpleBlock', 30),
    block('B_BoxData', 'B_Box', 25, 2),
    slot_content('ThrowingObjectBlockerData', 'ThrowingObjectBlocker', 'NULL', 'ThrowingObjectBlocker', 0),
    # Level 30: stacked group blocks, a source with its chain of children, and the two-by-two goal
    # collector that takes the children cut from the chains.
    block('GroupBlock_Stacked3Data', 'GroupBlock_Stacked3', 30, 2, effect='PotBreak'),
    block('GroupBlock_Stacked3SourceData', 'GroupBlock_Stacked3Source', 35, 3, effect='PotBreak'),
    slot_content('E_Collector_22Data', 'E_Collector_22', 'E_Collector_22', 'E_Collector_22', 40, BlockingType=0,
                 CollectorItemGoalIconsForSimpleChips=['ChipRed', 'ChipBlue', 'ChipGreen', 'ChipYellow', 'ChipPurple',
                                                       'ChipOrange']),
    # The generators level 31 places, and the two-layer piece the chocolate one throws.
    block('Gen3_Linecollect_22Data', 'Gen3_Linecollect_22', 40, 3),
    block('Gen4_Match2_22Data', 'Gen4_Match2_22', 40, 3),
    chip_like('Match2Data', 'Chocolate', 20, 2),
    # The track a growing chain lays under each of its pieces (level 22's chain); it takes no hits.
    slot_content('RetractorUnderlayData', 'RetractorUnderlay', 'RetractorUnderlay', 'RetractorUnderlay', 0,
                 DestroyableData=destroyable('', 0)),
]


def container():
    bomb_base = {'Overlay': 'PowerUpOverlay', 'ActivationType': 3,
                 'DestroyableData': destroyable('PowerUpExplode', 50), 'IsSwapable': True}
    records = [
        slot_content('SimpleChipData', 'Chip', 'Chip', 'Chip', IsSwapable=True,
                     DestroyableData=destroyable('ChipBurst', 10, 0.1),
                     Icons=['ChipRed', 'ChipBlue', 'ChipGreen', 'ChipYellow', 'ChipPurple', 'ChipOrange']),
        slot_content('BombData', 'Bomb', 'Bomb', 'Bomb', 40, **bomb_base, Hit=bomb_hit(1)),
        slot_content('RocketData', 'RocketH', 'RocketH', 'RocketH', 30, **bomb_base, Hit=lined(1 | 2)),
        slot_content('RocketData', 'RocketV', 'RocketV', 'RocketV', 30, **bomb_base, Hit=lined(4 | 8)),
        slot_content('PropellerData', 'Propeller', 'Propeller', 'Propeller', 30, **bomb_base,
                     JumpingEffectPrefabName='PropellerFly', JumpingExplosionEffectPrefabName='PropellerTakeOff',
                     HitEffectPrefabName='PropellerLand', HitData=bomb_hit(0),
                     StartExplosion=explosion(1.0, 1.0), EndExplosion=explosion(2.0, 1.0), MixPriority=2),
        slot_content('DiscoData', 'Disco', 'Disco', 'Disco', 60, **bomb_base,
                     Hit={'ExplosionData': explosion(1.0, 1.0), 'DiscoTrailEffectName': 'DiscoTrail',
                          'DiscoChipEffectName': 'DiscoMark', 'TotalDestroyWaitTime': 1.0},
                     DiscoEffectPrefabName='DiscoBurst', DiscoDiscoAnimationEffectPrefabName='DiscoDisco',
                     DiscoDiscoAnimationWaitTime=2.0, MixPriority=0),
        {'$type': 'BombBombMixData', 'ID': 'BombBombMix', 'BodyPrefabName': 'BombBombMix',
         'EffectPrefabName': 'BigExplosion', 'Hit': bomb_hit(2), 'AnimationWaitTime': 0.3},
        {'$type': 'LineExplosionMixData', 'ID': 'LineExplosionMix', 'BodyPrefabName': 'LineExplosionMix',
         'EffectPrefabName': 'CrossLines', 'Hit': lined(1 | 2 | 4 | 8), 'AnimationWaitTime': 0.2,
         'EffectDestroyWaitTime': 0.5},
        # A rocket with a bomb: the lines of all four sides, their wave one cell on.
        {'$type': 'LineExplosionMixData', 'ID': 'RocketBombMix', 'BodyPrefabName': 'RocketBombMix',
         'EffectPrefabName': 'CrossLines', 'Hit': lined(1 | 2 | 4 | 8, 1), 'AnimationWaitTime': 0.2,
         'EffectDestroyWaitTime': 0.5},
        {'$type': 'JumpingMixData', 'ID': 'JumpingMix', 'BodyPrefabName': 'JumpingMix',
         'EffectPrefabName': 'PropellerSwarm', 'Count': 3, 'StartExplosion': explosion(1.0, 1.0),
         'EndExplosion': explosion(2.0, 1.0), 'NodeEffectPrefabName': 'PropellerFly',
         'HitEffectPrefabName': 'PropellerLand'},
        # The propeller with a bomb or with a rocket.
        {'$type': 'PaperPlaneBoosterMixData', 'ID': 'PropellerBoosterMix', 'BodyPrefabName': 'PropellerBoosterMix',
         'EffectPrefabName': 'PropellerFly', 'PaperPlaneBoosterMixEffectPrefabName': 'PropellerFly'},
        # Each disco pair turns the colour into the power-ups of its own partner only.
        {'$type': 'DiscoBoosterMixData', 'ID': 'DiscoBombMix', 'BodyPrefabName': 'DiscoBombMix',
         'EffectPrefabName': 'DiscoBurst', 'DiscoMixContentInfoIDs': ['Bomb']},
        {'$type': 'DiscoBoosterMixData', 'ID': 'DiscoRocketMix', 'BodyPrefabName': 'DiscoRocketMix',
         'EffectPrefabName': 'DiscoBurst', 'DiscoMixContentInfoIDs': ['RocketH', 'RocketV']},
        {'$type': 'DiscoBoosterMixData', 'ID': 'DiscoPropellerMix', 'BodyPrefabName': 'DiscoPropellerMix',
         'EffectPrefabName': 'DiscoBurst', 'DiscoMixContentInfoIDs': ['Propeller']},
        {'$type': 'DiscoDiscoMixData', 'ID': 'DiscoDiscoMix', 'BodyPrefabName': 'DiscoDiscoMix',
         'EffectPrefabName': 'DiscoDisco', 'DiscoDiscoAnimationWaitTime': 2.0, 'DiscoDiscoSoundKey': 'DiscoDisco'},
        {'$type': 'LinedBoosterHorizontalData', 'ID': 'HorizontalBooster', 'BodyPrefabName': 'LinedBooster',
         'AnimationPrefabName': 'LinedBoosterAnimation', 'Description': 'Clears a whole row.', 'Hit': lined(1 | 2)},
        {'$type': 'LinedBoosterVerticalData', 'ID': 'VerticalBooster', 'BodyPrefabName': 'LinedBooster',
         'AnimationPrefabName': 'LinedBoosterAnimation', 'Description': 'Clears a whole column.',
         'Hit': lined(4 | 8)},
        {'$type': 'LollipopBoosterData', 'ID': 'Lollipop', 'BodyPrefabName': 'LollipopBooster',
         'AnimationPrefabName': 'LollipopAnimation', 'Description': 'Smashes one piece.',
         'HitBouncing': explosion(2.0, 1.5)},
        {'$type': 'ShuffleBoosterData', 'ID': 'Shaker', 'BodyPrefabName': 'ShuffleBooster',
         'AnimationPrefabName': 'ShuffleAnimation', 'Description': 'Shuffles the board.',
         'PutChipBouncing': explosion(1.0, 1.0)},
        {'$type': 'GPBoosterSetAllData', 'ID': 'GPBoosterSetAll', 'BodyPrefabName': 'NULL'},
        slot_content('BoxData', 'Box', 'Box', 'Box', 20, BlockingType=0,
                     DestroyableData=destroyable('BoxBreak', 30),
                     LayeredData={'LayersCount': 1, 'LayerScoreReward': 20, 'Layer': 0,
                                  'LayerDownEffectPrefabName': 'BoxCrack'}),
        slot_content('BoxData', 'Box2', 'Box2', 'Box2', 25, BlockingType=0,
                     DestroyableData=destroyable('BoxBreak', 30),
                     LayeredData={'LayersCount': 2, 'LayerScoreReward': 20, 'Layer': 0,
                                  'LayerDownEffectPrefabName': 'BoxCrack'}),
        slot_content('CoverData', 'Cover', 'Cover', 'Cover', 20, DestroyableData=destroyable('CoverTear', 20)),
        slot_content('Undercollect1Data', 'Grass', 'Grass', 'Grass', 15, DestroyableData=destroyable('GrassCut', 20)),
        slot_content('DefaultChipGeneratorData', 'DefaultChipGenerator', 'NULL', 'Generator', 0),
        {'$type': 'MatchThreeGameplayData', 'ID': 'MatchThreeGameplay', 'BodyPrefabName': 'NULL',
         'HintDelay': 6.0, 'NullSlotBlockingType': 0, 'SlotsBodyPrefabName': 'SlotsBody',
         'ScoreEffectPrefabName': 'ScorePopup', 'SlotHighlighterPrefabName': 'SlotHighlight',
         'ShuffleText': 'No moves left - shuffling!', 'ShuffleFailReason': 'No moves left',
         'WaitBetweenFallingChips': 0.0, 'SquaresMatch': True, 'SwapDuration': 0.2, 'SwapOffset': 0.2,
         'SwapBouncing': explosion(0.5, 1.0), 'MatchBouncing': explosion(1.0, 1.0),
         'SelectBouncing': explosion(0.3, 1.0), 'Combinations': COMBINATIONS, 'ChipMixes': MIXES,
         'SwapThreshold': 0.23333333, 'ChipTapBrightness': 1.5, 'MaxConsecutiveHints': 6,
         'WaitBeforeDroppingCreatedPowerUp': 0.1, 'MergeForPowerUpSound': 'MergeForPowerUp'},
        {'$type': 'RealisticChipPhysicData', 'ID': 'RealisticChipPhysic', 'BodyPrefabName': 'NULL',
         'Acceleration': 20.0, 'SpeedMax': 17.0, 'SpeedInitial': 4.0, 'SpeedInitialGen': 4.0, 'Bouncing': True,
         'ImpulseMin': 0.5, 'ImpulseMax': 6.0, 'LandBouncingData': explosion(1.0, 1.0)},
        {'$type': 'ItemColorPaletteData', 'ID': 'CandyColors', 'BodyPrefabName': 'NULL',
         'Colors': [{'r': 0.91, 'g': 0.22, 'b': 0.25, 'a': 1.0}, {'r': 0.2, 'g': 0.47, 'b': 0.93, 'a': 1.0},
                    {'r': 0.27, 'g': 0.78, 'b': 0.33, 'a': 1.0}, {'r': 0.98, 'g': 0.8, 'b': 0.16, 'a': 1.0},
                    {'r': 0.6, 'g': 0.33, 'b': 0.85, 'a': 1.0}, {'r': 0.98, 'g': 0.55, 'b': 0.15, 'a': 1.0}]},
        {'$type': 'LevelMovementsData', 'ID': 'Movements', 'BodyPrefabName': 'NULL'},
        {'$type': 'ColorCollectionGoalData', 'ID': 'ColorCollectionGoal', 'BodyPrefabName': 'NULL',
         'FailReason': 'Colours left to collect', 'CollectingEffectName': 'CollectSpark'},
        {'$type': 'ContentCollectionGoalData', 'ID': 'ContentCollectionGoal', 'BodyPrefabName': 'NULL',
         'FailReason': 'Pieces left to clear', 'CollectingEffectName': 'CollectSpark'},
        {'$type': 'GravitationData', 'ID': 'Gravitation', 'BodyPrefabName': 'NULL'},
    ] + OBSTACLES
    # The tutorial boosters load records of their own, the same values under their own ids.
    tutorials = [('HorizontalBooster', 'HorizontalBoosterForTutorial', 'LinedBoosterHorizontalForTutorialData'),
                 ('VerticalBooster', 'VerticalBoosterForTutorial', 'LinedBoosterVerticalForTutorialData'),
                 ('Lollipop', 'LollipopForTutorial', 'LollipopBoosterForTutorialData'),
                 ('Shaker', 'ShakerForTutorial', 'ShuffleBoosterForTutorialData')]
    after = max(i for i, r in enumerate(records) if r['ID'] in [t[0] for t in tutorials]) + 1
    by_id = {r['ID']: r for r in records}
    records[after:after] = [dict(by_id[base], **{'$type': kind, 'ID': tid}) for base, tid, kind in tutorials]
    prefabs = [(r['ID'], r['BodyPrefabName']) for r in records]
    return {'prefabs': {'keyData': [k for k, _ in prefabs], 'valueData': [v for _, v in prefabs]},
            'scriptables': {'keyData': [r['ID'] for r in records], 'valueData': records}}


SIDE_RIGHT = 1
SIDE_LEFT = 2
SIDE_TOP = 4
SIDE_BOTTOM = 8
# Blocking types of a slot: an obstacle stops what falls at a gap below it, a hole lets it pass.
OBSTACLE = 0
HOLE = 1

RANDOM_CHIP = var('ColoredVariable', {'itemColorInfoData': {'colorType': 0, 'colorID': 0}})


def chip():
    return content('Chip', RANDOM_CHIP)


def layers(cid, count):
    return content(cid, var('LayeredVariable', {'layerCount': count}))


def coloured(colour):
    return var('ColoredVariable', {'itemColorInfoData': {'colorType': 1, 'colorID': colour}})


def give_cover_runs(covers):
    # Covers roll toward the fixed end of their run and go only from there: each row run of 'C'
    # marks is one run with a group of its own, fixed at its left end, so it rolls to the left.
    group = 0
    previous = None
    for row_index, x, cover in covers:
        starts = previous is None or previous != (row_index, x - 1)
        if starts:
            group += 1
        cover['variablesData'].append(var('CoverVariable', {'groupID': group, 'isFixedPart': starts}))
        previous = (row_index, x)


def board(rows, legend=None, fall=None):
    legend = legend or {}
    height = len(rows)
    width = max(len(r) for r in rows)
    slots = []
    tops = {}
    holes = []
    covers = []
    for row_index, row in enumerate(rows):
        y = height - 1 - row_index
        for x, mark in enumerate(row.ljust(width)):
            if mark == ' ':
                continue
            if mark == '#':
                holes.append((x, row_index))
                continue
            contents = []
            if mark in legend:
                contents = [dict(c) for c in legend[mark]]
            elif mark == '_':
                contents = []
            elif mark == '.':
                contents = [chip()]
            elif mark == 'B':
                contents = [content('Box', var('LayeredVariable', {'layerCount': 1}))]
            elif mark == 'D':
                contents = [content('Box2', var('LayeredVariable', {'layerCount': 2}))]
            elif mark == 'C':
                contents = [chip(), content('Cover')]
            elif mark == 'G':
                contents = [content('Grass'), chip()]
            if mark == 'C':
                covers.append((row_index, x, contents[-1]))
            if x not in tops:
                tops[x] = len(slots)
            slots.append({'coordinates': {'_x': x, '_y': y}, 'blockingType': OBSTACLE, 'contentsInfoData': contents})
    give_cover_runs(covers)
    at = {(s['coordinates']['_x'], s['coordinates']['_y']): s for s in slots}
    for x, row_index in holes:
        above = [at[(x, height - 1 - r)] for r in range(row_index - 1, -1, -1) if (x, height - 1 - r) in at]
        if above:
            above[0]['blockingType'] = HOLE
    fall = fall or SIDE_BOTTOM
    # The generators stand where the pieces come from: the top of each column for a board that
    # falls down, the far end of each row or column for one that falls the other ways.
    for index in feeders(slots, fall, tops):
        slots[index]['contentsInfoData'].insert(0, content('DefaultChipGenerator'))
    # Every cell falls the board's way. A cell the gravitation leaves out never lets a chip fall out of it.
    down = var('EachSlotGravitationVariable', {'coordinates': [s['coordinates'] for s in slots],
                                               'directions': [fall for _ in slots]})
    return {'size': {'_x': width, '_y': height}, 'gameplay': 'MatchThreeGameplay', 'physics': 'RealisticChipPhysic',
            'slotsData': slots, 'extensionsData': [content('Gravitation', down)]}


def feeders(slots, fall, tops):
    if fall == SIDE_BOTTOM:
        return list(tops.values())
    # The first slot of each line along the fall, counted from where the pieces come.
    along_x = fall in (SIDE_RIGHT, SIDE_LEFT)
    first = {}
    for index, slot in enumerate(slots):
        x, y = slot['coordinates']['_x'], slot['coordinates']['_y']
        line, at = (y, x) if along_x else (x, y)
        # Pieces falling right come from the left end, falling left from the right, up from below.
        key = at if fall in (SIDE_RIGHT, SIDE_TOP) else -at
        if line not in first or key < first[line][0]:
            first[line] = (key, index)
    return [index for _, index in first.values()]


def soil(group, count):
    return content('Groupblock', var('LayeredVariable', {'layerCount': count}), var('GroupIDVariable', {'groupID': group}))


def shelf(number):
    return content('Groupblock_Divided', var('Groupblock_DividedVariable', {'shelfId': number}))


def belt(group, side, head=False, count=1):
    # side: 0 left, 1 right, 2 up, 3 down; the way the piece passes what it carries on.
    return content('Groupblock_Conveyor', var('LayeredVariable', {'layerCount': count}),
                   var('ConveyorVariable', {'groupId': group, 'conveyorSide': side, 'isMainObject': head}))


def source(cid, number):
    return content(cid, var('SourceVariable', {'sourceId': number}))


def link(cid, number, side):
    return content(cid, var('SourceChildVariable', {'sourceParentId': number, 'sideId': side}))


def collector_goal(cid, count, collector):
    return content('ContentCollectionGoalForCollectorItem', var('ContentIDVariable', {'contentID': cid}),
                   var('CollectionSizeVariable', {'count': count, 'all': False}),
                   var('CollectorVariable', {'CollectorID': collector}))


def curtain(collector, fixed=False):
    placed = content('Cover_Collector', var('CollectorVariable', {'CollectorID': collector}))
    if fixed:
        placed['variablesData'].append(var('Cover_CollectorVariable', {'isFixedPart': True}))
    return placed


def drill(collector, width, height, down=False, left=False):
    return content('E_Collector_21', var('CollectorVariable', {'CollectorID': collector}),
                   var('CustomBigSimpleBlockVariable', {'IsFacingDown': down, 'IsFacingLeft': left,
                                                        'CustomBigBlockXSize': width, 'CustomBigBlockYSize': height}))


def stacked_source(number, count):
    return content('GroupBlock_Stacked3Source', var('LayeredVariable', {'layerCount': count}),
                   var('SourceVariable', {'sourceId': number}))


def stacked_child(number, chain, count):
    # chain: the children of one source and one chain number link into one line from the source.
    return content('GroupBlock_Stacked3', var('LayeredVariable', {'layerCount': count}),
                   var('SourceChildVariable', {'sourceParentId': number, 'sideId': chain}))


def goal_collector(collector):
    return content('E_Collector_22', var('CollectorVariable', {'CollectorID': collector}))


def colour_goal(colour, count):
    return content('ColorCollectionGoal',
                   var('ColoredVariable', {'itemColorInfoData': {'colorType': 1, 'colorID': colour}}),
                   var('CollectionSizeVariable', {'count': count, 'all': False}))


def content_goal(cid, count, everything=False):
    return content('ContentCollectionGoal', var('ContentIDVariable', {'contentID': cid}),
                   var('CollectionSizeVariable', {'count': count, 'all': everything}))


def level(number, moves, colours, goals, rows, legend=None):
    # Goals belong to the board they are played on; the move limit and the boosters to the level.
    field = board(rows, legend)
    field['extensionsData'] += goals
    return {'LevelNumber': number, 'VersionNumber': 1,
            'PresetColorSettingsData': {'colorPaletteData': 'CandyColors', 'colorIDs': list(range(colours))},
            'ExtensionsData': [content('Movements', var('CountVariable', {'count': moves})),
                               content('GPBoosterSetAll')],
            'FieldsData': [field]}


def fallen_level(number, moves, colours, fields):
    # A level of boards whose pieces fall another way than down, one board a way, played one
    # after the other.
    record = level(number, moves, colours, [], ['.'])
    record['FieldsData'] = []
    for goals, rows, fall in fields:
        field = board(rows, fall=fall)
        field['extensionsData'] += goals
        record['FieldsData'].append(field)
    return record


def multi_level(number, moves, colours, fields):
    # A level of several boards played one after the other, each with its own goals; the move
    # limit is the level's, shared by all of its boards.
    record = level(number, moves, colours, fields[0][0], fields[0][1])
    for goals, rows in fields[1:]:
        field = board(rows)
        field['extensionsData'] += goals
        record['FieldsData'].append(field)
    return record


LEVELS = [
    # The first level teaches the swap: its tutorial swipes the red chip at (3, 3) down onto the
    # blue one at (3, 2), which lines it up with the two reds beside it.
    level(1, 20, 4, [colour_goal(0, 12)],
          ['......', '......', '...r..', '.rrb..', '......', '......'],
          {'r': [content('Chip', coloured(0))], 'b': [content('Chip', coloured(1))]}),
    level(2, 20, 4, [colour_goal(1, 15), colour_goal(2, 15)],
          ['.......', '.......', '.......', '.......', '.......', '.......', '.......']),
    level(3, 22, 5, [colour_goal(3, 20)],
          [' ...... ', '........', '........', '...##...', '...##...', '........', '........', ' ...... ']),
    level(4, 22, 5, [content_goal('Box', 8)],
          ['........', '........', '........', '........', '..BBBB..', '..BBBB..', '........', '........']),
    level(5, 24, 5, [content_goal('Grass', 14), colour_goal(0, 18)],
          ['.........', '.........', '.........', '..GGGGG..', '..GGGGG..', '.........', '..GG.GG..', '.........',
           '.........']),
    level(6, 24, 5, [content_goal('Box', 4), content_goal('Box2', 6)],
          ['.........', '.........', '.........', '.........', '#.......#', 'BB.....BB', 'DD.....DD', 'DD.....DD',
           '.........']),
    level(7, 26, 5, [content_goal('Cover', 10)],
          ['   ...   ', '  .....  ', ' ....... ', '...CCC...', '..CC.CC..', '...CCC...', ' ....... ', '  .....  ',
           '   ...   ']),
    level(8, 26, 6, [colour_goal(4, 25), content_goal('Box', 10)],
          ['.........', '.........', '....#....', '...###...', '.........', 'BB.....BB', 'BBB...BBB', '.........',
           '.........']),
    level(9, 28, 6, [content_goal('Grass', 24), content_goal('Cover', 5)],
          ['.........', '.........', 'GGGGGGGGG', 'G.......G', 'G..CCC..G', 'G..C.C..G', 'GGGGGGGGG', '.........',
           '.........']),
    level(10, 30, 6, [content_goal('Box2', 10), content_goal('Grass', 8), colour_goal(5, 20)],
          ['.........', '....#....', '.D.....D.', '.D.GGG.D.', '.D.GCG.D.', '.D.GGG.D.', '.D.....D.', '#.......#',
           '.........']),
    # The layered blocks over two by two slots: each of their layers counts for the goal, the
    # shell a power-up must open first excepted.
    level(11, 30, 5, [content_goal('Match12_22', 16), content_goal('BS_Match6_22', 12)],
          ['.........', '.........', '.__...__.', '.M_...S_.', '.........', '.__...__.', '.S_...M_.', '.........',
           '.........'],
          {'M': [layers('Match12_22', 8)], 'S': [layers('BS_Match6_22', 7)]}),
    # The blocks that power-ups must finish: the big block's last five layers and the small
    # ones' every layer take power-up hits only.
    level(12, 32, 5, [content_goal('Match10_B5_33', 1), content_goal('B_Match5_22', 2)],
          ['.........', '.........', '.........', '...___...', '...___...', '...T__...', '.........', '__.....__',
           'P_.....P_'],
          {'T': [layers('Match10_B5_33', 7)], 'P': [layers('B_Match5_22', 1)]}),
    # Bubble plates: each plate wears down by the matches beside its own slot.
    level(13, 30, 5, [content_goal('S_Match2_22', 3)],
          ['.........', '.........', '.........', '.__.__.__', '.U_.U_.U_', '.........', '.........', '.........',
           '.........'],
          {'U': [content('S_Match2_22')]}),
    # Cages over chips, lined up with chips of their colour, among boxes.
    level(14, 28, 5, [content_goal('B_Blocker', 16), content_goal('Box', 6)],
          ['.........', '.........', '..K...K..', '.K.....K.', '...BBB...', '.K.....K.', '..K...K..', '...BBB...',
           '.........'],
          {'K': [chip(), layers('B_Blocker', 2)]}),
    # The obstacles that fall like chips: matches beside them wear them, and the shielded ones
    # need a power-up first (B_Match3 a power-up for every layer).
    level(15, 30, 5, [content_goal('Match1', 6), content_goal('Match2', 4), content_goal('BS_Match2', 2),
                      content_goal('B_Match3', 2)],
          ['.........', '.........', '.1..2..1.', '.........', '..3...3..', '.1.2.2.1.', '.........', '..4...4..',
           '1.2...2.1'],
          {'1': [content('Match1')], '2': [layers('Match2', 2)], '3': [layers('BS_Match2', 2)],
           '4': [layers('B_Match3', 1)]}),
    # Colour jars: a whole jar opens only to a match of its own colour.
    level(16, 28, 5, [content_goal('C_Match3', 6)],
          ['.........', '.........', '.........', '.0..1..2.', '.........', '.3..4..0.', '.........', '.........',
           '.........'],
          {str(c): [content('C_Match3', coloured(c), var('LayeredVariable', {'layerCount': 3}))] for c in range(5)}),
    # Two boards: the second is shown once the first one's goals are met.
    multi_level(17, 40, 4, [([colour_goal(0, 9)], ['......', '......', '......', '......', '......', '......']),
                            ([colour_goal(1, 9)], ['......', '......', '......', '......', '......', '......'])]),
    # Three boards, the last with a few boxes among its chips.
    multi_level(18, 50, 4, [([colour_goal(2, 8)], ['......', '......', '......', '......', '......', '......']),
                            ([colour_goal(3, 8)], ['.......', '.......', '.......', '.......', '.......', '.......']),
                            ([content_goal('Box', 4)], ['......', '......', '......', '..BB..', '..BB..', '......'])]),
    # Jelly that spreads over the chips beside it after a move without a hit on it, and virus
    # blocks that take a chip beside them after such a move.
    level(19, 30, 5, [colour_goal(0, 20), colour_goal(1, 20)],
          ['........', '........', '.J....J.', '..V..V..', '........', '.J....J.', '........', '........'],
          {'J': [content('Spread'), chip()], 'V': [content('Infected')]}),
    # Soil of two groups, and a shelf of three items whose items go together.
    level(20, 30, 5, [content_goal('Groupblock', 4), colour_goal(2, 20)],
          ['........', '........', '.AA..BB.', '........', '..SSS...', '........', '........', '........'],
          {'A': [soil(1, 2)], 'B': [soil(2, 3)], 'S': [shelf(1)]}),
    # A closed belt of four round the middle of the board.
    level(21, 30, 5, [colour_goal(3, 20)],
          ['........', '........', '........', '...ab...', '...dc...', '........', '........', '........'],
          {'a': [belt(1, 1, True)], 'b': [belt(1, 3)], 'c': [belt(1, 0)], 'd': [belt(1, 2)]}),
    # A chain that grows back along its row from its source, and single links beside their own
    # sources (the shielded one taking power-up hits only).
    level(22, 30, 5, [colour_goal(4, 20)],
          ['........', '........', '.SAAA...', '........', '........', '.TP..UQ.', '........', '........'],
          {'S': [source('RetractorSource', 1)], 'A': [link('Retractor', 1, 1)],
           'T': [source('Single_RetractorSource', 2)], 'P': [link('Single_Retractor', 2, 1)],
           'U': [source('B_Single_RetractorSource', 3)], 'Q': [link('B_Single_Retractor', 3, 1)]}),
    # A curtain three wide and four high that rolls up once its box is broken, and a drill that
    # flies off along its row once its own box is.
    level(23, 30, 5, [collector_goal('Box', 1, 1), collector_goal('Box', 1, 2), colour_goal(0, 20)],
          ['........', '.X....Y.', '.CCF....', '.CCC....', '.CCC....', '.FCC....', '........', 'R_......'],
          {'X': [layers('Box', 1)], 'Y': [layers('Box', 1)], 'C': [curtain(1)], 'F': [curtain(1, True)],
           'R': [drill(2, 2, 1)], '_': []}),
    # Plates over chips, pieces that grow back a layer after a move without a hit, a thrower
    # that throws pieces onto the board once matches beside it have charged it, and items that
    # open and close as the moves go by.
    level(24, 30, 5, [content_goal('Chip_Blocker', 4), colour_goal(1, 20)],
          ['........', '........', '.K....K.', '...RR...', '........', '.K.T..K.', '..o..o..', '........'],
          {'K': [chip(), layers('Chip_Blocker', 2)], 'R': [layers('Match2_Regen', 2)], 'T': [content('P_Gen3_Match2')],
           'o': [content('OpenCloseItem', var('OpenCloseVariable', {'isClose': True}))]}),
    # Overlays over chips, and two pieces to bring down to the exits in the bottom row.
    level(25, 30, 5, [content_goal('LineCollect', 2), content_goal('Overlay', 6)],
          ['..I..I..', '........', '.O....O.', '..O..O..', '........', '.O....O.', '........', 'EEEEEEEE'],
          {'I': [content('LineCollect')], 'O': [chip(), content('Overlay')], 'E': [content('Exit_LineCollect'), chip()]}),
    # Two-layer sheets under chips, a thrower that throws chip-like pieces once charged, and
    # tagged cells that play as plain ones.
    level(26, 30, 5, [content_goal('UnderCollect2', 10), colour_goal(2, 20)],
          ['........', '........', '..SSSS..', '.S.TT.S.', '.S....S.', '..SSSS..', '.g....g.', '........'],
          {'S': [layers('UnderCollect2', 2), chip()], 'T': [content('P_Gen3_Chip')], 'g': [content('SlotTag'), chip()]}),
    # A flower emitter that lays flowers under the pieces round it once broken, beside two flowers
    # placed under chips, and a sheet emitter over two by two slots that lays sheets in the four by
    # four square round it: each goal grows with what its emitter lays.
    level(32, 35, 5, [content_goal('UnderCollect1', 2), content_goal('UnderCollect2', 1)],
          ['........', '.F......', '....__..', '..U.X_..', '........', '.E......', '........', '......F.'],
          {'E': [layers('Genx_Undercollect1', 1)], 'F': [content('UnderCollect1'), chip()],
           'X': [layers('Genx_Undercollect2_22', 2)], 'U': [layers('UnderCollect2', 1), chip()]}),
    # Sacks that give a goal item for every match beside them: the plain ones go once their goal
    # is full, the shielded ones give items to power-ups only, and the finishing ones stay as
    # blocks once theirs is.
    level(33, 30, 5, [content_goal('M_Collector', 8), content_goal('BMCollector', 2), content_goal('PMCollector', 6)],
          ['........', '........', '..M..M..', '........', '.B....B.', '........', '........', 'P......P'],
          {'M': [content('M_Collector')], 'B': [content('BMCollector')], 'P': [content('PMCollector')]}),
    # Cannons, charged by the matches beside them: two throw the pieces the goal asks for, one
    # fires a propeller where it stands and one throws two-layer pieces or row rockets.
    level(27, 30, 5, [content_goal('Match1', 6), colour_goal(0, 20)],
          ['........', '........', '..K..K..', '........', '........', '.P....R.', '........', '........'],
          {'K': [content('Cannon_B')], 'P': [content('CannonBP')], 'R': [content('CannonBR')]}),
    # Blocks with coloured children: a match of a child's colour beside one takes that child, a
    # power-up a random one. The dynamite box's last child sets off a blast over the whole board,
    # the shelled box opens to a power-up first, the container closes quietly, and two crates of
    # three children stand in single cells.
    level(29, 30, 5, [content_goal('E_C_Match8_22', 4), content_goal('BS_C_Match4_22', 4),
                      content_goal('C_Match4_22', 4), content_goal('NG_C_Match4', 6)],
          ['........', '........', '.__..__.', '.E_..S_.', '........', '.N....N.', '...__...', '...K_...'],
          {'E': [layers('E_C_Match8_22', 4)], 'S': [layers('BS_C_Match4_22', 5)], 'K': [layers('C_Match4_22', 4)],
           'N': [layers('NG_C_Match4', 3)]}),
    # Plain blocks over two by two cells and over three cells of a row that a match beside any of
    # their cells breaks, boxes that only power-ups wear down, and cells a thrower must leave alone.
    level(28, 30, 5, [content_goal('BigSimpleBlock', 2), content_goal('CustomBigSimpleBlock', 2),
                      content_goal('B_Box', 2)],
          ['........', '........', '.__..__.', '.Q_..Q_.', '...XX...', '.t....t.', '........', 'W__..W__'],
          {'Q': [content('BigSimpleBlock')], 'X': [layers('B_Box', 1)], 't': [content('ThrowingObjectBlocker'), chip()],
           'W': [content('CustomBigSimpleBlock', var('CustomBigSimpleBlockVariable', {
               'IsFacingDown': False, 'IsFacingLeft': False, 'CustomBigBlockXSize': 3, 'CustomBigBlockYSize': 1}))]}),
    # Two stacked chains, one along a row from its source and one down a column from its own, and
    # the two-by-two collector that the chains' children fly into; a child that goes takes the
    # children after it, a source its whole chain.
    level(30, 30, 5, [collector_goal('GroupBlock_Stacked3', 5, 1), content_goal('GroupBlock_Stacked3Source', 2)],
          ['........', '........', '.SAAA...', '......T.', '......b.', '...__.b.', '...Q_...', '........'],
          {'S': [stacked_source(1, 2)], 'A': [stacked_child(1, 1, 2)], 'T': [stacked_source(2, 2)],
           'b': [stacked_child(2, 1, 2)], 'Q': [goal_collector(1)]}),
    # Two generators over two by two slots: once broken, one throws three pieces into the top
    # row to bring down to the exits, the other four two-layer chocolates onto random cells.
    # Pieces that fall sideways on the first board and upwards on the second: their slots show
    # the turned arrows of the way they fall.
    fallen_level(34, 40, 4, [([colour_goal(0, 10)], ['......', '......', '......', '......', '......', '......'],
                              SIDE_RIGHT),
                             ([colour_goal(1, 10)], ['......', '......', '......', '......', '......', '......'],
                              SIDE_TOP)]),
    level(31, 40, 5, [content_goal('LineCollect', 3), content_goal('Chocolate', 4)],
          ['........', '.__..__.', '.K_..C_.', '........', '........', '........', 'EEEEEEEE'],
          {'K': [layers('Gen3_Linecollect_22', 1)], 'C': [layers('Gen4_Match2_22', 2)],
           'E': [content('Exit_LineCollect'), chip()]}),
]


def write(path, record):
    with open(path, 'w') as out:
        json.dump(record, out, indent=2)
        out.write('\n')


if __name__ == '__main__':
    os.makedirs(os.path.join(ROOT, 'levels'), exist_ok=True)
    write(os.path.join(ROOT, 'content', 'GameplayPrefabsContainer.json') if os.makedirs(
        os.path.join(ROOT, 'content'), exist_ok=True) is None else None, container())
    for record in LEVELS:
        write(os.path.join(ROOT, 'levels', 'Level_%d.json' % record['LevelNumber']), record)
